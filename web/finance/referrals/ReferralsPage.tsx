import { Copy } from 'lucide-react';

import { siteBaseUrl } from '../../core/config';
import { toast } from '../../core/toast/toast-store';
import { dateText } from '../../shell/format/display-text';

import { inviteLink, type InviteKind } from './referral-terms';
import { useReferralNetwork } from './use-referral-network';

import './referrals.css';

const inviteNames: Record<InviteKind, string> = {
  business: 'Business invite',
  aggregator: 'Aggregator invite',
};

/** Writes the link to the clipboard; "copied" is said only once the write has succeeded. */
async function copyLink(kind: InviteKind, link: string): Promise<void> {
  try {
    if (!navigator.clipboard) throw new Error('no clipboard');
    await navigator.clipboard.writeText(link);
    toast.success(`${inviteNames[kind]} link copied.`);
  } catch {
    toast.error(`${inviteNames[kind]} link could not be copied.`);
  }
}

function InviteCard({
  kind,
  title,
  terms,
  style,
  link,
}: {
  kind: InviteKind;
  title: string;
  terms: string;
  style: 'primary' | 'success';
  link: string;
}) {
  return (
    <section className={`finance-card ${style} referral-card`} aria-label={title}>
      <div className="finance-card-label">{title}</div>
      <div className="referral-terms">{terms}</div>
      <div className="control-row referral-link-row">
        <span className="referral-link" title={link}>
          {link}
        </span>
        <button
          type="button"
          className="toolbar-btn"
          aria-label={`Copy ${inviteNames[kind]} link`}
          onClick={() => void copyLink(kind, link)}
        >
          <Copy size={14} aria-hidden="true" />
          Copy
        </button>
      </div>
    </section>
  );
}

/** The invitation links with the current terms, and who signed up with them. */
export function ReferralsPage() {
  const { network, loading } = useReferralNetwork();
  if (loading) return <div className="page-loading">Loading referral network…</div>;

  const { code, referrals, terms } = network;
  return (
    <div className="page page-flow">
      <div className="page-header">
        <h1 className="page-title">My Referral Network</h1>
      </div>

      <div className="referral-cards">
        <InviteCard
          kind="business"
          title="Invite Businesses"
          style="primary"
          terms={`Earn up to ${terms.commissionRate}% commission`}
          link={inviteLink(siteBaseUrl, 'business', code)}
        />
        <InviteCard
          kind="aggregator"
          title="Invite Aggregators"
          style="success"
          terms={`Earn ₦${terms.aggregatorBonus.toLocaleString()} bonus`}
          link={inviteLink(siteBaseUrl, 'aggregator', code)}
        />
      </div>

      <p className="referral-code-line">
        Your referral code: <strong>{code}</strong> — track payouts on the Wallet page.
      </p>

      {referrals.length === 0 ? (
        <p className="referrals-empty">No one has signed up with your referral link yet.</p>
      ) : (
        <div className="referrals-table">
          <table className="data-table">
            <thead>
              <tr>
                <th>Partner / Business</th>
                <th>Category</th>
                <th>Join Date</th>
                <th>Status</th>
              </tr>
            </thead>
            <tbody>
              {referrals.map((referral) => (
                <tr key={referral._id}>
                  <td>
                    <strong>{referral.name}</strong>
                    <div className="referral-email">{referral.email}</div>
                  </td>
                  <td>
                    <span
                      className={`badge ${referral.role === 'BUSINESS_OWNER' ? 'badge-success' : 'badge-info'}`}
                    >
                      {referral.role}
                    </span>
                  </td>
                  <td>{dateText(referral.createdAt, '')}</td>
                  <td>
                    <span className="badge badge-success">{referral.status}</span>
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      )}
    </div>
  );
}
