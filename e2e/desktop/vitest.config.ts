import { defineConfig } from 'vitest/config';

// The real desktop window, one application at a time.
export default defineConfig({
  test: {
    root: '.',
    include: ['e2e/desktop/**/*.test.ts'],
    environment: 'node',
    fileParallelism: false,
    // Bounds that end a test which hangs, sized for a small or busy machine where walking every
    // screen in the real window takes minutes; a test past its bound leaves its window open and
    // the driver's one session taken, which fails the tests after it as well.
    testTimeout: 300_000,
    hookTimeout: 300_000,
  },
});
