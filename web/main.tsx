// First, before React: see the module.
import './shell/start-session-read';

import { StrictMode } from 'react';
import { flushSync } from 'react-dom';
import { createRoot } from 'react-dom/client';

import { App } from './shell/App';
import './styles/index.css';

const root = document.getElementById('root');
if (root) {
  const reactRoot = createRoot(root);
  // The first display is rendered now, not in a later task: the session read it starts is the
  // longest wait before the first screen, and the page's first layout already holds it.
  flushSync(() =>
    reactRoot.render(
      <StrictMode>
        <App />
      </StrictMode>,
    ),
  );
}
