import { useId } from 'react';

import { paymentModes } from '../../core/counter/payment-mode';
import { nairaText } from '../../core/money/money';
import { FieldRefusal } from '../../shell/widgets/Field';
import { shownRefusal, TypedNumberInput } from '../../shell/widgets/TypedNumberInput';

import type { CounterAction, CounterState } from './counter-state';
import { balanceOwed, counterAmountRules } from './payment-checks';

export interface PaymentPanelProps {
  counter: Pick<CounterState, 'paymentMode' | 'splitCash' | 'splitBank' | 'amountReceived'>;
  total: number;
  dispatch: (action: CounterAction) => void;
}

const labelStyle = {
  display: 'flex',
  flexDirection: 'column',
  gap: 4,
  minWidth: 0,
  fontSize: 12,
} as const;
// Two fields share the cart's narrow width; without this a field keeps its intrinsic size.
const fieldStyle = { width: '100%', minWidth: 0 } as const;

type AmountKey = 'splitCash' | 'splitBank' | 'amountReceived';

/** A naira amount typed at the counter, kept as typed until the checkout reads it. */
function AmountField({
  label,
  field,
  counter,
  dispatch,
}: {
  label: string;
  field: AmountKey;
  counter: PaymentPanelProps['counter'];
  dispatch: PaymentPanelProps['dispatch'];
}) {
  const refusalId = useId();
  const text = String(counter[field]);
  const refusal = shownRefusal(text, counterAmountRules[field]);
  return (
    <div style={labelStyle}>
      <label style={labelStyle}>
        {label}
        <TypedNumberInput
          rule={counterAmountRules[field]}
          className="input-field"
          style={fieldStyle}
          aria-describedby={refusal ? refusalId : undefined}
          value={text}
          onChange={(typed) => dispatch({ type: 'edit', fields: { [field]: typed } })}
        />
      </label>
      <FieldRefusal id={refusalId} refusal={refusal} />
    </div>
  );
}

function modeButtonStyle(active: boolean) {
  return {
    flex: 1,
    padding: '6px 0',
    borderRadius: 'var(--radius-sm)',
    border: `1px solid ${active ? 'var(--brand-blue)' : 'var(--glass-border)'}`,
    background: active ? 'var(--bg-active)' : 'var(--bg-tertiary)',
    color: active ? 'var(--text-accent)' : 'var(--text-secondary)',
    fontSize: 11,
    fontWeight: 600,
  } as const;
}

export function PaymentPanel({ counter, total, dispatch }: PaymentPanelProps) {
  const mode = counter.paymentMode;
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 8 }}>
      <div role="group" aria-label="Payment mode" style={{ display: 'flex', gap: 4 }}>
        {paymentModes.map((candidate) => (
          <button
            key={candidate}
            type="button"
            aria-pressed={mode === candidate}
            style={modeButtonStyle(mode === candidate)}
            onClick={() => dispatch({ type: 'edit', fields: { paymentMode: candidate } })}
          >
            {candidate}
          </button>
        ))}
      </div>
      {mode === 'SPLIT' && (
        <div style={{ display: 'grid', gridTemplateColumns: '1fr 1fr', gap: 8 }}>
          <AmountField label="Cash" field="splitCash" counter={counter} dispatch={dispatch} />
          <AmountField label="Bank" field="splitBank" counter={counter} dispatch={dispatch} />
        </div>
      )}
      {mode === 'PARTIAL' && (
        <>
          <AmountField
            label="Amount received now"
            field="amountReceived"
            counter={counter}
            dispatch={dispatch}
          />
          <div style={{ fontSize: 12, color: 'var(--warning-text)' }}>
            Balance owed: {nairaText(balanceOwed(total, counter.amountReceived))}
          </div>
        </>
      )}
      {mode === 'DEBT' && (
        <div style={{ fontSize: 12, color: 'var(--danger-text)' }}>
          Full amount ({nairaText(total)}) will be recorded as customer debt.
        </div>
      )}
    </div>
  );
}
