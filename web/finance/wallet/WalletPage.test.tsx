import { render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { useAuthStore } from '../../core/auth/auth-store';
import { BanksApi } from '../../core/domain/banks-api';
import { useToastStore } from '../../core/toast/toast-store';
import { errorAnswer } from '../../test/answers';

import { WalletPage } from './WalletPage';
import { CommissionsApi } from './commissions-api';
import { WalletApi } from './wallet-api';
import type { WalletBalance, Withdrawal } from './wallet-records';

vi.mock('./wallet-api', () => ({
  WalletApi: {
    getBalance: vi.fn(),
    withdraw: vi.fn(),
    updateBankDetails: vi.fn(),
    getWithdrawals: vi.fn(),
  },
}));
vi.mock('../../core/domain/banks-api', () => ({
  BanksApi: { getBanks: vi.fn(), resolveAccount: vi.fn() },
}));
vi.mock('./commissions-api', () => ({
  CommissionsApi: { getHistory: vi.fn(), getSummary: vi.fn() },
}));
const wallet = vi.mocked(WalletApi);
const banks = vi.mocked(BanksApi);
const commissions = vi.mocked(CommissionsApi);

const payoutAccount = {
  bankName: 'Guaranty Trust Bank',
  bankCode: '058',
  accountNumber: '0123456789',
  accountName: 'ADA OBI',
};
const paidOut: Withdrawal[] = [
  { _id: 'w-000000000001', amount: 1000, status: 'COMPLETED', bankDetails: payoutAccount },
  { _id: 'w-000000000002', amount: 2000, status: 'COMPLETED', bankDetails: payoutAccount },
  { _id: 'w-000000000003', amount: 500, status: 'PENDING', bankDetails: payoutAccount },
];

const toasts = () => useToastStore.getState().toasts.map((entry) => entry.message);
const card = (label: string) => screen.getByText(label).closest('.finance-card') as HTMLElement;

async function renderWallet(balance: WalletBalance, withdrawals: Withdrawal[] = paidOut) {
  wallet.getBalance.mockResolvedValue(balance);
  wallet.getWithdrawals.mockResolvedValue({ data: withdrawals });
  commissions.getSummary.mockResolvedValue({ totalEarned: 45750 });
  commissions.getHistory.mockResolvedValue({ data: [] });
  const user = userEvent.setup();
  render(<WalletPage />);
  await screen.findByRole('heading', { name: 'Earnings Wallet' });
  return user;
}

beforeEach(() => {
  vi.resetAllMocks();
  useToastStore.setState({ toasts: [] });
  useAuthStore.setState({ user: { _id: 'u1', name: 'Ada', bankDetails: payoutAccount } });
});
afterEach(() => useAuthStore.setState({ user: null }));

describe('WalletPage', () => {
  it('shows the balances and the totals worked out from the withdrawals', async () => {
    await renderWallet({
      availableBalance: 24500,
      onHoldBalance: 6250,
      isEligible: true,
      payingReferralCount: 3,
    });
    expect(within(card('Available Balance')).getByText('₦24,500')).toBeInTheDocument();
    expect(within(card('Total Payouts')).getByText('₦3,000')).toBeInTheDocument();
    expect(within(card('Pending Requests')).getByText('1')).toBeInTheDocument();
    expect(within(card('Settled Referrals')).getByText('3')).toBeInTheDocument();
    expect(card('Bank Details')).toHaveTextContent('Guaranty Trust Bank · ••••6789');
    expect(screen.getByRole('button', { name: 'Withdraw Funds' })).toBeEnabled();
    expect(screen.queryByRole('status')).toBeNull();
  });

  it('keeps a user without paying referrals from withdrawing and says why', async () => {
    await renderWallet({ availableBalance: 9000, isEligible: false });
    expect(screen.getByRole('button', { name: 'Withdraw Funds' })).toBeDisabled();
    expect(screen.getByRole('status')).toHaveTextContent(
      'You need at least one paying referral before you can withdraw. Paying referrals so far: 0.',
    );
  });

  it('refuses more than the available balance without asking the service', async () => {
    const user = await renderWallet({
      availableBalance: 4000,
      isEligible: true,
      payingReferralCount: 1,
    });
    await user.click(screen.getByRole('button', { name: 'Withdraw Funds' }));
    const dialog = screen.getByRole('dialog', { name: 'Request Withdrawal' });
    expect(within(dialog).getByText('Available: ₦4,000')).toBeInTheDocument();
    await user.type(within(dialog).getByRole('spinbutton', { name: 'Amount' }), '5000');
    await user.click(within(dialog).getByRole('button', { name: 'Withdraw' }));
    expect(toasts()).toEqual(['Amount exceeds available balance.']);
    expect(wallet.withdraw).not.toHaveBeenCalled();
  });

  it('asks for a withdrawal, then loads the wallet again; a refusal keeps the dialog', async () => {
    const user = await renderWallet({
      availableBalance: 24500,
      isEligible: true,
      payingReferralCount: 1,
    });
    wallet.withdraw
      .mockRejectedValueOnce(errorAnswer(403, 'Withdrawals are paused.'))
      .mockResolvedValueOnce(undefined);
    await user.click(screen.getByRole('button', { name: 'Withdraw Funds' }));
    const dialog = screen.getByRole('dialog', { name: 'Request Withdrawal' });
    const amount = within(dialog).getByRole('spinbutton', { name: 'Amount' });
    await user.type(amount, '2500');

    await user.click(within(dialog).getByRole('button', { name: 'Withdraw' }));
    expect(toasts()).toContain('Withdrawals are paused.');
    expect(amount).toHaveValue('2500');

    await user.click(within(dialog).getByRole('button', { name: 'Withdraw' }));
    expect(wallet.withdraw).toHaveBeenLastCalledWith(2500, expect.anything());
    expect(toasts()).toContain('Withdrawal requested.');
    await screen.findByRole('heading', { name: 'Earnings Wallet' });
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(wallet.getBalance).toHaveBeenCalledTimes(2);
  });

  it('saves bank details with the resolved name into the page and the signed-in user', async () => {
    useAuthStore.setState({ user: { _id: 'u1', name: 'Ada' } });
    banks.getBanks.mockResolvedValue([{ code: '057', name: 'Zenith Bank' }]);
    banks.resolveAccount.mockResolvedValue({ account_name: 'ADA OBI' });
    wallet.updateBankDetails.mockResolvedValue({
      data: { accountName: 'ADA N. OBI', message: 'x' },
    });
    const user = await renderWallet({ availableBalance: 0, isEligible: true });
    expect(within(card('Bank Details')).getByText('Not set')).toBeInTheDocument();

    await user.click(screen.getByRole('button', { name: 'Add bank details' }));
    const dialog = screen.getByRole('dialog', { name: 'Bank Details' });
    const save = within(dialog).getByRole('button', { name: 'Save' });
    // The bank list arrives after the dialog has opened.
    await within(dialog).findByRole('option', { name: 'Zenith Bank' });
    await user.selectOptions(within(dialog).getByRole('combobox', { name: 'Bank' }), '057');
    await user.type(within(dialog).getByRole('textbox', { name: 'Account Number' }), '0123456789');
    expect(save).toBeDisabled();
    expect(await within(dialog).findByText('Account Name: ADA OBI')).toBeInTheDocument();
    await user.click(save);

    expect(wallet.updateBankDetails).toHaveBeenCalledWith({
      bankName: 'Zenith Bank',
      bankCode: '057',
      accountNumber: '0123456789',
    });
    const saved = {
      bankName: 'Zenith Bank',
      bankCode: '057',
      accountNumber: '0123456789',
      accountName: 'ADA N. OBI',
    };
    expect(useAuthStore.getState().user?.bankDetails).toEqual(saved);
    expect(toasts()).toContain('Bank details saved.');
    expect(card('Bank Details')).toHaveTextContent('Zenith Bank · ••••6789');

    // The bank list is kept for the next opening.
    await user.click(screen.getByRole('button', { name: 'Edit bank details' }));
    expect(banks.getBanks).toHaveBeenCalledTimes(1);
  });

  it('keeps the first load’s zeros and empty tables when the wallet cannot be loaded', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    wallet.getBalance.mockRejectedValue(new Error('Network Error'));
    wallet.getWithdrawals.mockResolvedValue([]);
    commissions.getSummary.mockResolvedValue({ totalEarned: 100 });
    commissions.getHistory.mockResolvedValue([]);
    render(<WalletPage />);
    await screen.findByRole('heading', { name: 'Earnings Wallet' });
    expect(toasts()).toEqual(['Failed to load wallet.']);
    expect(within(card('Gross Earnings')).getByText('₦0')).toBeInTheDocument();
    expect(screen.getByText('No earning history yet.')).toBeInTheDocument();
    await waitFor(() =>
      expect(screen.getByRole('button', { name: 'Withdraw Funds' })).toBeDisabled(),
    );
  });
});
