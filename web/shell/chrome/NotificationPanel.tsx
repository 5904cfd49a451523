import { useEffect, useId, useRef } from 'react';

import { useWorkspaceStore } from '../../core/workspace/workspace-store';
import { trapTabKey } from '../widgets/focus-trap';

export function NotificationPanel() {
  const show = useWorkspaceStore((state) => state.showNotifications);
  return show ? <OpenNotificationPanel /> : null;
}

function OpenNotificationPanel() {
  const toggleNotifications = useWorkspaceStore((state) => state.toggleNotifications);
  const titleId = useId();
  const panelRef = useRef<HTMLElement>(null);
  const closeRef = useRef<HTMLButtonElement>(null);

  useEffect(() => {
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
          if (panelRef.current) trapTabKey(event, panelRef.current);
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
          <p className="notification-empty">No notifications</p>
        </div>
      </aside>
    </>
  );
}
