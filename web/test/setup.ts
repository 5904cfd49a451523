import '@testing-library/jest-dom/vitest';
import 'vitest-canvas-mock';
import { Blob as NodeBlob, File as NodeFile } from 'node:buffer';

import { cleanup, configure } from '@testing-library/react';
import { afterAll, afterEach, beforeEach, vi } from 'vitest';

import { stopLeftovers, watchLeftovers } from './page-leftovers';

// The files of a worker share its page (isolation is off, see vite.config.ts), and this runs as
// each of them starts. A file loads every module of the front end afresh: stores, caches and
// counters start empty, and no module stays bound to the mocks of the file before.
watchLeftovers();
vi.resetModules();
const { setCacheOwner } = await import('../core/offline/response-cache');

// A look-up waits for what it looks for as long as a slow or busy machine needs to draw it (the
// default second is sized for a fast idle one); it still gives up well inside the test's bound,
// so that a failure names what was missing rather than the clock.
configure({ asyncUtilTimeout: 10_000 });

// jsdom brings its own Blob, File and FormData while fetch, Request and Response stay Node's, and
// Node's fetch cannot read jsdom's (an uploaded file went out as the text "undefined", a blob
// answer was no Blob of the page's). The page has one set, as in the web view: fetch's own.
// Node's FormData has no module to import it from; an answer's formData() hands it over.
const nodeFormData = (
  await new Response('', {
    headers: { 'Content-Type': 'application/x-www-form-urlencoded' },
  }).formData()
).constructor as typeof FormData;
Object.assign(globalThis, { Blob: NodeBlob, File: NodeFile, FormData: nodeFormData });

// Vitest's jsdom environment puts a Request of its own in place of the Request it finds, and
// that class checks instances against the one it found. When a busy machine has a worker set
// the environment up a second time, the Request found is the first replacement, whose check then
// calls itself without end: every `instanceof Request` overflowed the stack, and each fetch of
// every later file in that worker failed as a network error. The replacements check against
// Node's own Request, the first class up their chain without a check of its own.
let nodeRequest: typeof Request = globalThis.Request;
while (Object.hasOwn(nodeRequest, Symbol.hasInstance)) {
  nodeRequest = Object.getPrototypeOf(nodeRequest) as typeof Request;
}
for (let replacement = globalThis.Request; replacement !== nodeRequest;) {
  Object.defineProperty(replacement, Symbol.hasInstance, {
    value: (instance: unknown) => instance instanceof nodeRequest,
    configurable: true,
  });
  replacement = Object.getPrototypeOf(replacement) as typeof Request;
}

// jsdom has no layout; the charts only need the observer to exist.
if (typeof globalThis.ResizeObserver === 'undefined') {
  globalThis.ResizeObserver = class {
    observe() {}
    unobserve() {}
    disconnect() {}
  };
}

// Cached lists belong to the account signed in; a test reads and writes them as one account.
beforeEach(() => setCacheOwner('test-account:'));

afterEach(() => {
  cleanup();
  localStorage.clear();
});

// A file ends with nothing of its own left on the page: no timer or window listener still
// waiting, real timers, empty storage, a blank document at the first address.
const firstAddress = location.href;
afterAll(() => {
  vi.useRealTimers();
  stopLeftovers();
  localStorage.clear();
  sessionStorage.clear();
  // The elements stay: Testing Library's screen holds on to this body.
  for (const element of [document.documentElement, document.head, document.body]) {
    for (const name of element.getAttributeNames()) element.removeAttribute(name);
  }
  document.head.replaceChildren();
  document.body.replaceChildren();
  history.replaceState(null, '', firstAddress);
});
