import { useServiceReach } from '../../core/api/service-reach';
import { useMutationQueue } from '../../core/offline/mutation-queue';
import { useOfflineSalesQueue } from '../../core/offline/offline-sales-queue';
import { useWorkspaceStore } from '../../core/workspace/workspace-store';

import { useOnlineStatus } from './use-online-status';
import './status-bar.css';

export function pendingSyncLabel(count: number) {
  return `${count} Pending Sync${count === 1 ? '' : 's'}`;
}

export function StatusBar() {
  const networkUp = useOnlineStatus();
  const serviceAnswers = useServiceReach((state) => state.reachable);
  // The network may be up while the service is not: only both together are "Connected".
  const online = networkUp && serviceAnswers;
  const lastSync = useWorkspaceStore((state) => state.syncStatus.lastSync);
  const version = useWorkspaceStore((state) => state.version);
  const pendingSales = useOfflineSalesQueue((state) => state.pendingSales.length);
  const queuedChanges = useMutationQueue((state) => state.mutations.length);

  return (
    <footer className="status-bar">
      <div className="status-bar-left">
        <span className="status-item" role="status">
          <span
            className={online ? 'status-dot online' : 'status-dot offline'}
            aria-hidden="true"
          />
          {online ? 'Connected' : 'Offline'}
        </span>
        <span className="status-item">Last Sync: {lastSync}</span>
      </div>
      <div className="status-bar-right">
        <span className="status-item">{pendingSyncLabel(pendingSales + queuedChanges)}</span>
        <span className="status-item">Norvane v{version}</span>
      </div>
    </footer>
  );
}
