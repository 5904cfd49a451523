import { fullSync } from '../../core/offline/sync-all';
import { useWorkspaceStore } from '../../core/workspace/workspace-store';

import { NavIcon } from './NavIcon';
import { sendPageCommand } from './page-commands';
import { comingSoonMessage, ribbonFor, type RibbonAction } from './ribbon-config';

export function Ribbon() {
  const activeTabId = useWorkspaceStore((state) => state.activeTabId);
  const openTab = useWorkspaceStore((state) => state.openTab);

  const run = (action: RibbonAction) => {
    switch (action.kind) {
      case 'comingSoon':
        window.alert(comingSoonMessage);
        return;
      case 'message':
        window.alert(action.text);
        return;
      case 'command':
        if (sendPageCommand(action.command)) window.alert(action.text);
        return;
      case 'open':
        openTab(action.pageId);
        return;
      case 'sync':
        void fullSync();
        return;
      case 'none':
        return;
    }
  };

  return (
    <div className="ribbon">
      {ribbonFor(activeTabId).map((group) => (
        <div key={group.label} className="ribbon-group" role="group" aria-label={group.label}>
          <span className="ribbon-group-label" aria-hidden="true">
            {group.label}
          </span>
          <div className="ribbon-group-buttons">
            {group.buttons.map((button) => (
              <button
                type="button"
                key={button.label}
                className="ribbon-btn"
                onClick={() => run(button.action)}
              >
                <span className="ribbon-btn-icon">
                  <NavIcon name={button.icon} size={16} />
                </span>
                {button.label}
              </button>
            ))}
          </div>
        </div>
      ))}
    </div>
  );
}
