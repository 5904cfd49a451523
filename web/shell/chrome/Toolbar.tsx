import { Bell, RefreshCw, Search } from 'lucide-react';

import { useAuthStore } from '../../core/auth/auth-store';
import { useCollectionStore } from '../../core/offline/collection-store';
import { useSetAsideStore } from '../../core/offline/set-aside-store';
import { fullSync } from '../../core/offline/sync-all';
import { useWorkspaceStore } from '../../core/workspace/workspace-store';
import logoUrl from '../assets/logo.png';

import { usePageVisibility } from './page-visibility';
import { avatarInitials, displayEmail, displayName } from './user-display';

export function Toolbar() {
  const user = useAuthStore((state) => state.user);
  const openTab = useWorkspaceStore((state) => state.openTab);
  const toggleNotifications = useWorkspaceStore((state) => state.toggleNotifications);
  const openCommandPalette = useWorkspaceStore((state) => state.openCommandPalette);
  const showNotifications = useWorkspaceStore((state) => state.showNotifications);
  const unread = useWorkspaceStore((state) => state.unreadCount());
  const setAside = useSetAsideStore((state) => state.entries.length);
  const isSyncing = useCollectionStore((state) => state.isSyncing);
  const canOpen = usePageVisibility();

  return (
    <header className="toolbar">
      <div className="toolbar-logo">
        <img src={logoUrl} alt="Norvane" />
      </div>

      {/* Not a real field: it only opens the command palette. */}
      <div className="toolbar-search" onClick={openCommandPalette}>
        <Search size={14} className="toolbar-search-icon" aria-hidden="true" />
        <input
          className="toolbar-search-input"
          readOnly
          placeholder="Search Everything..."
          aria-label="Search Everything"
          aria-haspopup="dialog"
          aria-keyshortcuts="Control+K"
          onKeyDown={(event) => {
            if (event.key === 'Enter' || event.key === ' ') {
              event.preventDefault();
              openCommandPalette();
            }
          }}
        />
        <kbd className="toolbar-search-shortcut">Ctrl+K</kbd>
      </div>

      <div className="toolbar-actions">
        {canOpen('pos') && (
          <button
            type="button"
            className="toolbar-btn toolbar-btn-primary"
            onClick={() => openTab('pos')}
          >
            + Sale
          </button>
        )}
        {canOpen('customers') && (
          <button type="button" className="toolbar-btn" onClick={() => openTab('customers')}>
            + Customer
          </button>
        )}
        <span className="toolbar-divider" aria-hidden="true" />
        <button
          type="button"
          className={isSyncing ? 'toolbar-icon-btn syncing' : 'toolbar-icon-btn'}
          title="Sync Data"
          aria-label="Sync Data"
          aria-busy={isSyncing}
          onClick={() => void fullSync()}
        >
          <RefreshCw size={16} aria-hidden="true" />
        </button>
        <button
          type="button"
          className="toolbar-icon-btn"
          title="Notifications"
          aria-label="Notifications"
          aria-expanded={showNotifications}
          onClick={toggleNotifications}
        >
          <Bell size={16} aria-hidden="true" />
          {unread + setAside > 0 ? (
            <span className="toolbar-badge">{unread + setAside}</span>
          ) : null}
        </button>
        <span className="toolbar-divider" aria-hidden="true" />
        <button
          type="button"
          className="toolbar-profile"
          title="Settings"
          onClick={() => openTab('settings')}
        >
          <span className="toolbar-profile-avatar" aria-hidden="true">
            {avatarInitials(user)}
          </span>
          <span className="toolbar-profile-text">
            <span className="toolbar-profile-name">{displayName(user)}</span>
            <span className="toolbar-profile-role">{displayEmail(user)}</span>
          </span>
        </button>
      </div>
    </header>
  );
}
