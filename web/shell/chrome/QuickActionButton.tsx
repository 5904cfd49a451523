import { Plus } from 'lucide-react';
import { useId } from 'react';

import { useWorkspaceStore } from '../../core/workspace/workspace-store';

import { NavIcon } from './NavIcon';

export const quickActions = [
  { label: 'Add Expense', icon: 'Banknote', pageId: 'expenses' },
  { label: 'Add Item', icon: 'Package', pageId: 'inventory_main' },
  { label: 'New Customer', icon: 'Users', pageId: 'customers' },
  { label: 'New Invoice', icon: 'FileText', pageId: 'invoices' },
  { label: 'New Sale', icon: 'ShoppingCart', pageId: 'pos' },
] as const;

export function QuickActionButton() {
  const showFab = useWorkspaceStore((state) => state.showFab);
  const toggleFab = useWorkspaceStore((state) => state.toggleFab);
  const openTab = useWorkspaceStore((state) => state.openTab);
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
          {quickActions.map((action) => (
            <button
              type="button"
              key={action.label}
              className="fab-menu-item"
              onClick={() => {
                openTab(action.pageId);
                toggleFab();
              }}
            >
              <NavIcon name={action.icon} size={16} />
              {action.label}
            </button>
          ))}
        </div>
      ) : null}
    </div>
  );
}
