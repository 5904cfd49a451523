import { Plus } from 'lucide-react';
import { useId } from 'react';

import { useWorkspaceStore } from '../../core/workspace/workspace-store';

import { NavIcon } from './NavIcon';
import { commands, quickActions } from './commands';
import { useRunCommand } from './use-run-command';

export function QuickActionButton() {
  const showFab = useWorkspaceStore((state) => state.showFab);
  const toggleFab = useWorkspaceStore((state) => state.toggleFab);
  const run = useRunCommand();
  const menuId = useId();

  return (
    <div className="fab-container">
      <button
        type="button"
        className={showFab ? 'fab-btn open' : 'fab-btn'}
        aria-label="Quick actions"
        aria-expanded={showFab}
        aria-controls={menuId}
        onClick={toggleFab}
      >
        <Plus size={24} aria-hidden="true" />
      </button>
      {showFab ? (
        <div className="fab-menu" id={menuId}>
          {/* Every entry shows; a page the user may not open shows its access-restricted view. */}
          {quickActions.map((id) => (
            <button
              type="button"
              key={id}
              className="fab-menu-item"
              onClick={() => {
                run(id);
                toggleFab();
              }}
            >
              <NavIcon name={commands[id].icon} size={16} />
              {commands[id].label}
            </button>
          ))}
        </div>
      ) : null}
    </div>
  );
}
