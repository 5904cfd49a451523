import { useWorkspaceStore } from '../../core/workspace/workspace-store';

import { NavIcon } from './NavIcon';
import { commands, ribbonFor } from './commands';
import { useRunCommand } from './use-run-command';

export function Ribbon() {
  const activeTabId = useWorkspaceStore((state) => state.activeTabId);
  const run = useRunCommand();

  return (
    <div className="ribbon">
      {ribbonFor(activeTabId).map((group) => (
        <div key={group.label} className="ribbon-group" role="group" aria-label={group.label}>
          <span className="ribbon-group-label" aria-hidden="true">
            {group.label}
          </span>
          <div className="ribbon-group-buttons">
            {group.commands.map((id) => (
              <button type="button" key={id} className="ribbon-btn" onClick={() => run(id)}>
                <span className="ribbon-btn-icon">
                  <NavIcon name={commands[id].icon} size={16} />
                </span>
                {commands[id].label}
              </button>
            ))}
          </div>
        </div>
      ))}
    </div>
  );
}
