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
  // The first display is rendered now, not in a later task: its first frame is drawn while the
  // page waits for the session read's answer, and that frame's one-time work (the fonts, the
  // painter) is then done before the first screen's.
  flushSync(() =>
    reactRoot.render(
      <StrictMode>
        <App />
      </StrictMode>,
    ),
  );
}
