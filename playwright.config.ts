import { availableParallelism } from 'node:os';

import { defineConfig } from '@playwright/test';

// One worker per core this run may use (a taskset counts; Playwright's own default halves the
// machine's whole count, four workers on two allowed cores), up to four: each worker drives a
// browser and a stand-in of its own, and more of them only crowd one another.
const workers = Math.min(availableParallelism(), 4);

// Debian's headless shell of the same Chromium: the same engine drawing the same pages, without
// the full browser's own window, tab strip and address bar, which it would draw again for every
// new context and page. `make test` installs it.
const executablePath = '/usr/bin/chromium-headless-shell';

// Browser tests of the built front end against the stand-in REST service, in Debian's Chromium.
export default defineConfig({
  testDir: 'e2e/browser',
  outputDir: 'e2e/artifacts/test-results',
  globalSetup: './e2e/browser/global-setup.ts',
  workers,
  // Bounds that end a test which hangs, sized for a small or busy machine where a walk-through
  // takes minutes and a screen seconds to draw; every wait inside is for a state, never a time.
  timeout: 180_000,
  expect: { timeout: 30_000 },
  forbidOnly: !!process.env.CI,
  reporter: [['list'], ['html', { outputFolder: 'e2e/artifacts/report', open: 'never' }]],
  use: {
    browserName: 'chromium',
    launchOptions: {
      executablePath,
      args: [
        '--no-sandbox',
        '--disable-gpu',
        '--disable-quic',
        '--no-first-run',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
      ],
    },
    screenshot: 'only-on-failure',
    // A failed test keeps its trace: each step with the page's DOM, its requests and its console.
    // Without the trace's film of the screen, which the browser would otherwise encode frame by
    // frame through every test, passing or not, for the few that fail.
    trace: { mode: 'retain-on-failure', screenshots: false },
  },
});
