import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';

import './styles/index.css';

function Placeholder() {
  return <main className="boot">Norvane</main>;
}

const root = document.getElementById('root');
if (root) {
  createRoot(root).render(
    <StrictMode>
      <Placeholder />
    </StrictMode>,
  );
}
