/// <reference types="vitest/config" />
import { availableParallelism } from 'node:os';

import react from '@vitejs/plugin-react';
import { defineConfig } from 'vite';

// The page lives in web/; the host embeds what lands in dist/.
export default defineConfig({
  root: 'web',
  publicDir: 'public',
  plugins: [react()],
  build: {
    outDir: '../dist',
    emptyOutDir: true,
    // The logo must stay a file of its own: the host serves it and the receipt prints it.
    assetsInlineLimit: 0,
    chunkSizeWarningLimit: 4096,
    // Terser with two passes writes the smallest script of the minifiers at hand: the whole
    // front end is embedded in the executable, so every kilobyte counts twice.
    minify: 'terser',
    terserOptions: { compress: { passes: 2 }, format: { comments: false } },
  },
  server: { port: 5173, strictPort: true },
  test: {
    root: '.',
    environment: 'jsdom',
    globals: true,
    include: ['web/**/*.test.{ts,tsx}'],
    setupFiles: ['web/test/setup.ts'],
    restoreMocks: true,
    // The files of a worker share its page: a fresh jsdom for every file was four fifths of the
    // run. Each file still loads the front end's modules afresh and leaves a clean page behind
    // (web/test/setup.ts), so that the order of the files changes nothing.
    isolate: false,
    // A worker per core the run may use (Vitest's own default keeps one back): the main process
    // only hands out files.
    maxWorkers: availableParallelism(),
    // The bound of a test and of its hooks ends one that hangs; it is no measure of speed, so it
    // leaves a slow or busy machine room (a look-up gives up well before it, see the set-up).
    testTimeout: 30_000,
    hookTimeout: 30_000,
  },
});
