import { ensureFrontEnd } from './front-end';

// Once per run, before any worker starts, so that workers never build side by side.
export default function globalSetup(): void {
  ensureFrontEnd();
}
