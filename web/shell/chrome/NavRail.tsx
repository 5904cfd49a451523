import { useId } from 'react';

import { businessManagementRoles } from '../../core/access/permissions';
import { useAccess } from '../../core/access/use-access';
import { useAuthStore } from '../../core/auth/auth-store';
import { useWorkspaceStore } from '../../core/workspace/workspace-store';

import { NavIcon } from './NavIcon';
import {
  businessManagementEntries,
  fashionNavMenu,
  standardNavMenu,
  visibleMenu,
  type NavChild,
  type NavMenuEntry,
} from './nav-menus';
import { usePageVisibility } from './page-visibility';

type Group = Extract<NavMenuEntry, { type: 'group' }>;

export function NavRail() {
  const user = useAuthStore((state) => state.user);
  const logout = useAuthStore((state) => state.logout);
  const activeTabId = useWorkspaceStore((state) => state.activeTabId);
  const expandedNavGroups = useWorkspaceStore((state) => state.expandedNavGroups);
  const { hasRole } = useAccess();
  const canOpen = usePageVisibility();

  const menu = visibleMenu(
    user?.onboardingBusinessType === 'FASHION' ? fashionNavMenu : standardNavMenu,
    canOpen,
  );
  const management: NavMenuEntry[] = hasRole(...businessManagementRoles)
    ? [
        { type: 'section', label: 'Business Management' },
        ...visibleMenu(businessManagementEntries, canOpen),
      ]
    : [];

  return (
    <nav className="nav-rail glass" aria-label="Main navigation">
      {menu.map((entry, index) => (
        <NavEntry
          key={`${entry.type}-${'key' in entry ? entry.key : entry.label}-${index}`}
          entry={entry}
          activeTabId={activeTabId}
          expanded={entry.type === 'group' && expandedNavGroups.includes(entry.key)}
        />
      ))}
      {management.map((entry, index) => (
        <NavEntry
          key={`bm-${entry.type}-${index}`}
          entry={entry}
          activeTabId={activeTabId}
          expanded={false}
        />
      ))}
      <button type="button" className="nav-item nav-logout" onClick={() => void logout()}>
        <span className="nav-item-icon">
          <NavIcon name="LogOut" />
        </span>
        <span className="nav-item-label">Logout</span>
      </button>
    </nav>
  );
}

interface NavEntryProps {
  entry: NavMenuEntry;
  activeTabId: string;
  expanded: boolean;
}

function NavEntry({ entry, activeTabId, expanded }: NavEntryProps) {
  const openTab = useWorkspaceStore((state) => state.openTab);
  if (entry.type === 'section') {
    return (
      <div className="nav-section">
        <span className="nav-section-label">{entry.label}</span>
      </div>
    );
  }
  if (entry.type === 'group')
    return <NavGroup group={entry} activeTabId={activeTabId} expanded={expanded} />;
  const active = entry.key === activeTabId;
  return (
    <button
      type="button"
      className={active ? 'nav-item active' : 'nav-item'}
      aria-current={active ? 'page' : undefined}
      onClick={() => openTab(entry.key)}
    >
      <span className="nav-item-icon">
        <NavIcon name={entry.icon} />
      </span>
      <span className="nav-item-label">{entry.label}</span>
    </button>
  );
}

function NavGroup({
  group,
  activeTabId,
  expanded,
}: {
  group: Group;
  activeTabId: string;
  expanded: boolean;
}) {
  const childrenId = useId();
  const openTab = useWorkspaceStore((state) => state.openTab);
  const toggleNavGroup = useWorkspaceStore((state) => state.toggleNavGroup);
  const holdsActive = group.children.some((child) => child.key === activeTabId);
  return (
    <div className="nav-group">
      <button
        type="button"
        className={holdsActive && !expanded ? 'nav-item active' : 'nav-item'}
        aria-expanded={expanded}
        aria-controls={childrenId}
        onClick={() => toggleNavGroup(group.key)}
      >
        <span className="nav-item-icon">
          <NavIcon name={group.icon} />
        </span>
        <span className="nav-item-label">{group.label}</span>
        <span className={expanded ? 'nav-item-toggle open' : 'nav-item-toggle'} aria-hidden="true">
          ▶
        </span>
      </button>
      <div id={childrenId} className={expanded ? 'nav-children open' : 'nav-children'}>
        {group.children.map((child: NavChild) => {
          const active = child.key === activeTabId;
          return (
            <button
              type="button"
              key={child.key}
              className={active ? 'nav-child-item active' : 'nav-child-item'}
              aria-current={active ? 'page' : undefined}
              tabIndex={expanded ? 0 : -1}
              onClick={() => openTab(child.key)}
            >
              <span className="nav-child-dot" aria-hidden="true" />
              {child.label}
            </button>
          );
        })}
      </div>
    </div>
  );
}
