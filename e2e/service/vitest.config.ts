import { defineConfig } from 'vitest/config';

// The stand-in's own tests run in Node, apart from the front end's jsdom suite.
export default defineConfig({
  test: {
    root: '.',
    include: ['e2e/service/**/*.test.ts'],
    environment: 'node',
    testTimeout: 15_000,
  },
});
