import { availableParallelism } from 'node:os';

import { defineConfig } from 'vitest/config';

// The stand-in's own tests run in Node, apart from the front end's jsdom suite.
export default defineConfig({
  test: {
    root: '.',
    include: ['e2e/service/**/*.test.ts'],
    environment: 'node',
    // Each file starts a service of its own and the service keeps no state in its modules, so the
    // files share their workers, which load the web framework once instead of for every file.
    isolate: false,
    maxWorkers: availableParallelism(),
    testTimeout: 15_000,
  },
});
