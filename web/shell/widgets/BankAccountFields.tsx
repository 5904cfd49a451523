import type { Bank } from '../../core/records/bank';
import { accountNumberInput } from '../hooks/use-account-name';

export interface BankAccountFieldsProps {
  /** Empty until the list has loaded. */
  banks: readonly Bank[];
  bankCode: string;
  accountNumber: string;
  onBankChange: (bank: { code: string; name: string }) => void;
  /** Gets only the digits of what was typed or pasted, at most ten. */
  onAccountNumberChange: (digits: string) => void;
}

/** A required bank choice and a ten-digit account number, the pair an account name is looked up for. */
export function BankAccountFields({
  banks,
  bankCode,
  accountNumber,
  onBankChange,
  onAccountNumberChange,
}: BankAccountFieldsProps) {
  return (
    <>
      <select
        className="input-field"
        required
        aria-label="Bank"
        value={bankCode}
        onChange={(event) => {
          const code = event.target.value;
          onBankChange({ code, name: banks.find((bank) => bank.code === code)?.name ?? '' });
        }}
      >
        <option value="">Select Bank</option>
        {banks.map((bank) => (
          <option key={bank.code} value={bank.code}>
            {bank.name}
          </option>
        ))}
      </select>
      {/* No maxLength: a pasted "0123-456-789" must keep all ten of its digits. */}
      <input
        className="input-field"
        required
        inputMode="numeric"
        autoComplete="off"
        aria-label="Account Number"
        placeholder="10-digit Account Number"
        value={accountNumber}
        onChange={(event) => onAccountNumberChange(accountNumberInput(event.target.value))}
      />
    </>
  );
}
