import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { useAuthStore } from '../../core/auth/auth-store';
import type { User } from '../../core/records/user';
import { useWorkspaceStore } from '../../core/workspace/workspace-store';

import { SettingsPage } from './SettingsPage';

// The sections have tests of their own; here they only show which one is on screen.
vi.mock('./BrandingSettings', () => ({ BrandingSettings: () => <p>branding section</p> }));
vi.mock('./PaymentMethodsSettings', () => ({
  PaymentMethodsSettings: () => <p>payment section</p>,
}));
vi.mock('./StaffPermissionsSettings', () => ({
  StaffPermissionsSettings: () => <p>staff section</p>,
}));

const signIn = (role: User['role']) =>
  useAuthStore.setState({ user: { _id: 'u1', name: 'Ada', role } });
const entries = () =>
  within(screen.getByRole('navigation', { name: 'Settings sections' }))
    .getAllByRole('button')
    .map((entry) => entry.textContent);

beforeEach(() => useWorkspaceStore.setState({ theme: false }));
afterEach(() => useAuthStore.setState({ user: null }));

describe('SettingsPage', () => {
  it.each([
    ['BUSINESS_OWNER', true],
    ['SUPER_ADMIN', true],
    ['BRANCH_MANAGER', false],
    ['SHOP_ATTENDANT', false],
  ] as const)('gives %s the staff entry: %s', (role, staff) => {
    signIn(role);
    render(<SettingsPage />);
    const common = ['Document Branding', 'Payment Methods', 'Appearance'];
    expect(entries()).toEqual(staff ? [...common, 'Staff & Permissions'] : common);
    expect(screen.getByText('branding section')).toBeInTheDocument();
  });

  it('opens on the entry it is given, follows a new one, and shows no staff section to staff', () => {
    signIn('BUSINESS_OWNER');
    const { rerender } = render(<SettingsPage initialTab="staff" />);
    expect(screen.getByText('staff section')).toBeInTheDocument();
    rerender(<SettingsPage initialTab="payment" />);
    expect(screen.getByText('payment section')).toBeInTheDocument();

    signIn('SHOP_ATTENDANT');
    rerender(<SettingsPage initialTab="staff" />);
    expect(screen.queryByText('staff section')).toBeNull();
  });

  it('switches the workspace theme with the Dark Mode switch', async () => {
    signIn('SHOP_ATTENDANT');
    const user = userEvent.setup();
    render(<SettingsPage initialTab="appearance" />);
    const darkMode = screen.getByRole('switch', { name: 'Dark Mode' });

    await user.click(darkMode);
    expect(useWorkspaceStore.getState().theme).toBe(true);
    expect(darkMode).toHaveAttribute('aria-checked', 'true');
    await user.click(darkMode);
    expect(useWorkspaceStore.getState().theme).toBe(false);
  });
});
