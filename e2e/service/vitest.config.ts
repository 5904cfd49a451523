import { defineConfig } from 'vitest/config';

// The stand-in's own tests run in Node, apart from the front end's jsdom suite.
export default defineConfig({
  test: {
    root: import.meta.dirname,
    environment: 'node',
    include: ['**/*.test.ts'],
    testTimeout: 15_000,
  },
});
