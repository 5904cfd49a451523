import { defineConfig } from 'vitest/config';

// The real desktop window, one application at a time.
export default defineConfig({
  test: {
    root: '.',
    include: ['e2e/desktop/**/*.test.ts'],
    environment: 'node',
    fileParallelism: false,
    testTimeout: 90_000,
    hookTimeout: 90_000,
  },
});
