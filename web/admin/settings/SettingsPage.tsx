import { useState } from 'react';

import { useAccess } from '../../core/access/use-access';
import { useWorkspaceStore } from '../../core/workspace/workspace-store';

import { BrandingSettings } from './BrandingSettings';
import { PaymentMethodsSettings } from './PaymentMethodsSettings';
import { SettingsRow } from './SettingsRow';
import { StaffPermissionsSettings } from './StaffPermissionsSettings';
import './settings.css';

export type SettingsTab = 'branding' | 'payment' | 'appearance' | 'staff';

const entries: { id: SettingsTab; label: string }[] = [
  { id: 'branding', label: 'Document Branding' },
  { id: 'payment', label: 'Payment Methods' },
  { id: 'appearance', label: 'Appearance' },
  { id: 'staff', label: 'Staff & Permissions' },
];

function AppearanceSection() {
  const theme = useWorkspaceStore((state) => state.theme);
  const toggleTheme = useWorkspaceStore((state) => state.toggleTheme);
  return (
    <section className="settings-section" aria-labelledby="appearance-title">
      <h2 id="appearance-title" className="settings-section-title">
        Appearance
      </h2>
      <SettingsRow label="Dark Mode" description="Use dark theme across the application">
        {(labelId) => (
          <button
            type="button"
            role="switch"
            aria-checked={theme}
            aria-labelledby={labelId}
            className={theme ? 'toggle on' : 'toggle'}
            onClick={toggleTheme}
          />
        )}
      </SettingsRow>
    </section>
  );
}

/** Branding, payment methods and appearance for everyone; staff permissions for the owners. */
export function SettingsPage({ initialTab = 'branding' }: { initialTab?: SettingsTab }) {
  const { hasRole } = useAccess();
  const managesStaff = hasRole('BUSINESS_OWNER', 'SUPER_ADMIN');
  const [tab, setTab] = useState<SettingsTab>(initialTab);
  const [seenInitialTab, setSeenInitialTab] = useState(initialTab);
  // The selection follows the property whenever the tab is opened for another entry.
  if (seenInitialTab !== initialTab) {
    setSeenInitialTab(initialTab);
    setTab(initialTab);
  }

  const shown = entries.filter((entry) => entry.id !== 'staff' || managesStaff);
  let section = null;
  if (tab === 'branding') section = <BrandingSettings />;
  else if (tab === 'payment') section = <PaymentMethodsSettings />;
  else if (tab === 'appearance') section = <AppearanceSection />;
  else if (managesStaff) section = <StaffPermissionsSettings />;

  return (
    <div className="page">
      <div className="page-header">
        <h1 className="page-title">Settings</h1>
      </div>
      <div className="settings-layout">
        <nav className="settings-nav" aria-label="Settings sections">
          {shown.map((entry) => (
            <button
              key={entry.id}
              type="button"
              className={entry.id === tab ? 'settings-nav-item active' : 'settings-nav-item'}
              aria-current={entry.id === tab ? 'page' : undefined}
              onClick={() => setTab(entry.id)}
            >
              {entry.label}
            </button>
          ))}
        </nav>
        <div className="settings-content">{section}</div>
      </div>
    </div>
  );
}
