import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { siteBaseUrl } from '../../core/config';
import { useToastStore } from '../../core/toast/toast-store';
import { CommissionsApi } from '../wallet/commissions-api';

import { ReferralsPage } from './ReferralsPage';
import { ReferralsApi } from './referrals-api';

vi.mock('./referrals-api', () => ({ ReferralsApi: { getList: vi.fn(), getCode: vi.fn() } }));
vi.mock('../wallet/commissions-api', () => ({ CommissionsApi: { getPublicConfigs: vi.fn() } }));
const referrals = vi.mocked(ReferralsApi);
const commissions = vi.mocked(CommissionsApi);

const toasts = () => useToastStore.getState().toasts.map((entry) => entry.message);
const businessCard = () => screen.getByRole('region', { name: 'Invite Businesses' });

async function renderNetwork() {
  referrals.getCode.mockResolvedValue({ code: 'ADA 25' });
  referrals.getList.mockResolvedValue([
    {
      _id: 'r1',
      name: 'Ngozi Eze',
      email: 'ngozi@kitchen.ng',
      role: 'BUSINESS_OWNER',
      status: 'ACTIVE',
    },
    { _id: 'r2', name: 'Olumide', email: 'olu@gmail.com', role: 'AGGREGATOR', status: 'PENDING' },
  ]);
  commissions.getPublicConfigs.mockResolvedValue([
    { referralType: 'AGG_INVITE_BO', isActive: true, percentage: 30 },
    { referralType: 'AGGREGATOR_INVITE_BONUS', isActive: true, fixedAmount: 5000 },
  ]);
  // userEvent puts a clipboard of its own in place; each test sets the one it needs after.
  const user = userEvent.setup();
  render(<ReferralsPage />);
  await screen.findByRole('heading', { name: 'My Referral Network' });
  return user;
}

function useClipboard(writeText: (text: string) => Promise<void>) {
  Object.defineProperty(navigator, 'clipboard', { value: { writeText }, configurable: true });
}

beforeEach(() => {
  vi.resetAllMocks();
  useToastStore.setState({ toasts: [] });
});

describe('ReferralsPage', () => {
  it('shows the terms, the links with the code encoded, and who signed up', async () => {
    await renderNetwork();
    expect(within(businessCard()).getByText('Earn up to 30% commission')).toBeInTheDocument();
    expect(screen.getByText('Earn ₦5,000 bonus')).toBeInTheDocument();
    expect(
      within(businessCard()).getByText(`${siteBaseUrl}/register?ref=ADA%2025`),
    ).toBeInTheDocument();
    expect(screen.getByText(`${siteBaseUrl}/aggregator/register?ref=ADA%2025`)).toBeInTheDocument();
    const rows = screen.getAllByRole('row').slice(1);
    expect(within(rows[0]!).getByText('BUSINESS_OWNER')).toHaveClass('badge-success');
    expect(within(rows[1]!).getByText('AGGREGATOR')).toHaveClass('badge-info');
    expect(within(rows[1]!).getByText('PENDING')).toHaveClass('badge-success');
  });

  it('says the link was copied only once the clipboard has taken it', async () => {
    const user = await renderNetwork();
    let finish!: () => void;
    const writeText = vi.fn(() => new Promise<void>((resolve) => (finish = resolve)));
    useClipboard(writeText);

    await user.click(within(businessCard()).getByRole('button', { name: /^Copy/ }));
    expect(writeText).toHaveBeenCalledWith(`${siteBaseUrl}/register?ref=ADA%2025`);
    expect(toasts()).toEqual([]);
    finish();
    await vi.waitFor(() => expect(toasts()).toEqual(['Business invite link copied.']));
  });

  it.each([
    [
      'the write is refused',
      () => useClipboard(() => Promise.reject(new Error('NotAllowedError'))),
    ],
    ['the web view offers no clipboard', () => useClipboard(undefined as never)],
  ])('says so when %s', async (_case, arrange) => {
    const user = await renderNetwork();
    arrange();
    await user.click(screen.getByRole('button', { name: 'Copy Aggregator invite link' }));
    await vi.waitFor(() =>
      expect(toasts()).toEqual(['Aggregator invite link could not be copied.']),
    );
  });

  it('keeps the default terms and an empty code when the network cannot be loaded', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    referrals.getCode.mockRejectedValue(new Error('Network Error'));
    referrals.getList.mockResolvedValue([]);
    commissions.getPublicConfigs.mockResolvedValue([]);
    render(<ReferralsPage />);
    await screen.findByRole('heading', { name: 'My Referral Network' });
    expect(toasts()).toEqual(['Failed to load referral network.']);
    expect(screen.getByText('Earn up to 25% commission')).toBeInTheDocument();
    expect(screen.getByText('Earn ₦2,000 bonus')).toBeInTheDocument();
    expect(
      screen.getByText('No one has signed up with your referral link yet.'),
    ).toBeInTheDocument();
  });
});
