import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { join, resolve } from 'node:path';

export const repoRoot = resolve(import.meta.dirname, '../..');
export const distDir = join(repoRoot, 'dist');

export const hasBuiltFrontEnd = () => existsSync(join(distDir, 'index.html'));

export const noFrontEndReason =
  'No built front end in dist/ and no vite.config.ts to build one; run `npx vite build` first.';

/** Builds the front end when dist/ is missing and the project can build it. */
export function ensureFrontEnd(): void {
  if (hasBuiltFrontEnd() || !existsSync(join(repoRoot, 'vite.config.ts'))) return;
  console.log('[e2e] dist/ is missing: building the front end with `npx vite build`…');
  try {
    execFileSync('npx', ['vite', 'build'], { cwd: repoRoot, stdio: 'inherit' });
  } catch {
    console.warn('[e2e] The front-end build failed; browser tests that need it will be skipped.');
  }
}
