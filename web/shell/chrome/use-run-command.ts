import { fullSync } from '../../core/offline/sync-all';
import { useWorkspaceStore } from '../../core/workspace/workspace-store';

import { commands, comingSoonMessage, type CommandId } from './commands';
import { sendPageCommand } from './page-commands';

/** Carries out a command of the registry, from whichever part of the chrome offers it. */
export function useRunCommand(): (id: CommandId) => void {
  const openTab = useWorkspaceStore((state) => state.openTab);

  return (id) => {
    const action = commands[id].action;
    switch (action.kind) {
      case 'open':
        openTab(action.pageId);
        return;
      case 'comingSoon':
        window.alert(comingSoonMessage);
        return;
      case 'message':
        window.alert(action.text);
        return;
      case 'page':
        if (sendPageCommand(action.command)) window.alert(action.text);
        return;
      case 'sync':
        void fullSync();
        return;
      case 'none':
        return;
    }
  };
}
