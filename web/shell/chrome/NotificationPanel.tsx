import { useEffect, useId, useRef, useState } from 'react';

import { discardSetAside, retrySetAside, type SetAsideEntry } from '../../core/offline/set-aside';
import { refreshSetAside, useSetAsideStore } from '../../core/offline/set-aside-store';
import { toast } from '../../core/toast/toast-store';
import { useWorkspaceStore } from '../../core/workspace/workspace-store';
import { ConfirmDeleteDialog } from '../widgets/ConfirmDeleteDialog';
import { trapTabKey } from '../widgets/focus-trap';

export function NotificationPanel() {
  const show = useWorkspaceStore((state) => state.showNotifications);
  return show ? <OpenNotificationPanel /> : null;
}

function whenText(iso: string): string {
  const time = Date.parse(iso);
  return Number.isNaN(time)
    ? 'Time unknown'
    : new Date(time).toLocaleString(undefined, { dateStyle: 'medium', timeStyle: 'short' });
}

function SetAsideItem({
  entry,
  onDiscard,
}: {
  entry: SetAsideEntry;
  onDiscard: (entry: SetAsideEntry) => void;
}) {
  const titleId = useId();
  const retry = () => {
    if (retrySetAside(entry.key)) toast.info(`${entry.what} is queued again and being sent.`);
    else toast.error(`${entry.what} could not be queued again.`);
    refreshSetAside();
  };
  return (
    <li className="set-aside-item" aria-labelledby={titleId}>
      <div className="set-aside-head">
        <span id={titleId} className="set-aside-what">
          {entry.what}
        </span>
        <span className="badge badge-warning">
          {entry.kind === 'refused' ? 'Refused' : 'Kept aside'}
        </span>
      </div>
      <div className="set-aside-when">{whenText(entry.when)}</div>
      <p className="set-aside-reason">{entry.reason}</p>
      <div className="set-aside-actions">
        {entry.retriable && (
          <button type="button" className="toolbar-btn" onClick={retry}>
            Try again
          </button>
        )}
        <button
          type="button"
          className="toolbar-btn toolbar-btn-danger"
          onClick={() => onDiscard(entry)}
        >
          Discard
        </button>
      </div>
    </li>
  );
}

function OpenNotificationPanel() {
  const toggleNotifications = useWorkspaceStore((state) => state.toggleNotifications);
  const entries = useSetAsideStore((state) => state.entries);
  const [discarding, setDiscarding] = useState<SetAsideEntry | null>(null);
  const titleId = useId();
  const panelRef = useRef<HTMLElement>(null);
  const closeRef = useRef<HTMLButtonElement>(null);

  useEffect(() => {
    // A store may have kept a copy aside since the list was last read.
    refreshSetAside();
    const previous = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    closeRef.current?.focus();
    return () => {
      if (previous?.isConnected) previous.focus();
    };
  }, []);

  return (
    <>
      <div className="notification-overlay" onClick={toggleNotifications} aria-hidden="true" />
      <aside
        ref={panelRef}
        className="notification-panel glass"
        role="dialog"
        aria-modal="true"
        aria-labelledby={titleId}
        onKeyDown={(event) => {
          if (panelRef.current && !discarding) trapTabKey(event, panelRef.current);
        }}
      >
        <div className="notification-header">
          <h2 id={titleId} className="notification-title">
            Notifications
          </h2>
          <button
            ref={closeRef}
            type="button"
            className="notification-close"
            aria-label="Close notifications"
            onClick={toggleNotifications}
          >
            ×
          </button>
        </div>
        <div className="notification-body">
          {entries.length === 0 ? (
            <p className="notification-empty">No notifications</p>
          ) : (
            <section aria-label="Set aside">
              <h3 className="set-aside-title">Set aside — not sent</h3>
              <ul className="set-aside-list">
                {entries.map((entry) => (
                  <SetAsideItem key={entry.key} entry={entry} onDiscard={setDiscarding} />
                ))}
              </ul>
            </section>
          )}
        </div>
      </aside>
      <ConfirmDeleteDialog
        open={discarding !== null}
        onClose={() => setDiscarding(null)}
        onConfirm={async () => {
          if (discarding) discardSetAside(discarding.key);
          refreshSetAside();
        }}
        title="Discard set-aside entry"
        message={`Discard "${discarding?.what ?? ''}"? It will never be sent, and this cannot be undone.`}
        confirmLabel="Discard"
        busyLabel="Discarding…"
      />
    </>
  );
}
