/// <reference types="vitest/config" />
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
  },
});
