import type { ReactNode } from 'react';

import './list-footer.css';

/** The strip under a list's pane (its pager); it keeps its height while the pane scrolls. */
export function ListFooter({ children }: { children: ReactNode }) {
  return <div className="list-footer">{children}</div>;
}
