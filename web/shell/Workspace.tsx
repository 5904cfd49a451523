import { pageRegistry } from '../pages';

import { CommandPalette } from './chrome/CommandPalette';
import { NavRail } from './chrome/NavRail';
import { NotificationPanel } from './chrome/NotificationPanel';
import { QuickActionButton } from './chrome/QuickActionButton';
import { Ribbon } from './chrome/Ribbon';
import { StatusBar } from './chrome/StatusBar';
import { Toolbar } from './chrome/Toolbar';
import { TabWorkspace } from './router/TabWorkspace';
import type { PageRegistry } from './router/page-routes';
import { ToastView } from './widgets/ToastView';
import { titleCutCell } from './widgets/cut-text-title';

export interface WorkspaceProps {
  /** The screens behind the page ids; tests pass their own. */
  registry?: PageRegistry;
}

/** The signed-in frame (the app layout): chrome around the page tabs, with its overlays. */
export function Workspace({ registry = pageRegistry }: WorkspaceProps) {
  return (
    <div className="app-layout" onMouseOver={titleCutCell}>
      <Toolbar />
      <NavRail />
      <main className="main-area">
        <Ribbon />
        <TabWorkspace registry={registry} />
      </main>
      <StatusBar />
      <NotificationPanel />
      <CommandPalette />
      <QuickActionButton />
      <ToastView />
    </div>
  );
}
