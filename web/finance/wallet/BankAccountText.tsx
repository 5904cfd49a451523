import { maskAccountNumber } from './wallet-display';

/**
 * A bank and the masked account number, "Bank · ••••6789", on one line: where the line is too
 * narrow the bank's name gives way, never the account's last digits. The whole text is the
 * tooltip.
 */
export function BankAccountText({
  bankName,
  accountNumber,
  className,
}: {
  bankName: string | undefined;
  accountNumber: string | undefined;
  className?: string;
}) {
  const name = bankName ?? '';
  const account = ` · ${maskAccountNumber(accountNumber)}`;
  return (
    <div
      className={className ? `bank-account-text ${className}` : 'bank-account-text'}
      title={name + account}
    >
      <span className="bank-account-name">{name}</span>
      <span className="bank-account-number">{account}</span>
    </div>
  );
}
