import { useState } from 'react';

import { useAuthStore } from '../../core/auth/auth-store';
import { nairaText, readAmount } from '../../core/money/money';
import type { BankDetails } from '../../core/records/user';
import { useBankList } from '../../shell/hooks/use-bank-list';
import { FigureCard } from '../../shell/widgets/FigureCard';

import { BankAccountText } from './BankAccountText';
import { BankDetailsDialog } from './BankDetailsDialog';
import { WalletTables } from './WalletTables';
import { WithdrawDialog } from './WithdrawDialog';
import { useWallet } from './use-wallet';
import { hasBankDetails, payoutTotals } from './withdrawal-checks';
import './wallet.css';

/** The earnings wallet: balances, the earning log, withdrawals and the payout account. */
export function WalletPage() {
  const { data, loading, reload } = useWallet();
  // Starts from the signed-in user's and changes only by a successful save.
  const [bankDetails, setBankDetails] = useState<BankDetails | null>(
    () => useAuthStore.getState().user?.bankDetails ?? null,
  );
  const { banks, loadBanks } = useBankList();
  const [withdrawOpen, setWithdrawOpen] = useState(false);
  const [bankOpen, setBankOpen] = useState(false);

  if (loading) return <div className="page-loading">Loading wallet…</div>;

  const { balance, summary, withdrawals } = data;
  const { totalPayouts, pendingRequests } = payoutTotals(withdrawals);
  const hasBank = hasBankDetails(bankDetails);
  const payingReferrals = readAmount(balance.payingReferralCount);

  const openBankDialog = () => {
    setBankOpen(true);
    loadBanks();
  };

  const saveBankDetails = (saved: BankDetails) => {
    setBankDetails(saved);
    // In memory only: the stored session keeps the sign-in answer's user.
    const user = useAuthStore.getState().user;
    if (user) useAuthStore.setState({ user: { ...user, bankDetails: saved } });
    setBankOpen(false);
  };

  return (
    <div className="page wallet-page">
      <div className="page-header">
        <h1 className="page-title">Earnings Wallet</h1>
        <button
          type="button"
          className="toolbar-btn toolbar-btn-primary"
          disabled={balance.isEligible !== true}
          onClick={() => setWithdrawOpen(true)}
        >
          Withdraw Funds
        </button>
      </div>

      {balance.isEligible !== true && (
        <div className="wallet-warning" role="status">
          {`You need at least one paying referral before you can withdraw. Paying referrals so far: ${payingReferrals}.`}
        </div>
      )}

      <div className="wallet-body">
        <div className="wallet-figures">
          <div className="finance-cards wallet-balances">
            <FigureCard
              label="Available Balance"
              tone="primary"
              value={nairaText(balance.availableBalance)}
            />
            <FigureCard label="On Hold" tone="warning" value={nairaText(balance.onHoldBalance)}>
              <div className="wallet-card-caption">Releases upon referral payment</div>
            </FigureCard>
            <FigureCard label="Bank Details" tone="success">
              {hasBank ? (
                <BankAccountText
                  className="wallet-bank-line"
                  bankName={bankDetails.bankName}
                  accountNumber={bankDetails.accountNumber}
                />
              ) : (
                <div className="wallet-bank-line">Not set</div>
              )}
              <button type="button" className="wallet-link" onClick={openBankDialog}>
                {hasBank ? 'Edit bank details' : 'Add bank details'}
              </button>
            </FigureCard>
          </div>

          <div className="finance-cards wallet-totals">
            <FigureCard label="Gross Earnings" value={nairaText(summary.totalEarned)} />
            <FigureCard label="Total Payouts" value={nairaText(totalPayouts)} />
            <FigureCard label="Pending Requests" value={pendingRequests} />
            <FigureCard label="Settled Referrals" value={payingReferrals} />
          </div>
        </div>

        <WalletTables earnings={data.earnings} withdrawals={withdrawals} />
      </div>

      {withdrawOpen && (
        <WithdrawDialog
          availableBalance={balance.availableBalance}
          bankDetails={bankDetails}
          withdrawals={withdrawals}
          onClose={() => setWithdrawOpen(false)}
          onRequested={() => {
            setWithdrawOpen(false);
            void reload();
          }}
        />
      )}
      {bankOpen && (
        <BankDetailsDialog
          saved={bankDetails}
          banks={banks}
          onClose={() => setBankOpen(false)}
          onSaved={saveBankDetails}
        />
      )}
    </div>
  );
}
