import { customerModeLabels, type CustomerMode } from '../../core/counter/payment-mode';
import type { Customer } from '../../core/records/customer';
import { FieldRefusal } from '../../shell/widgets/Field';
import { shownRefusal, TypedNumberInput } from '../../shell/widgets/TypedNumberInput';
import { CustomerSearchBox } from '../customers/CustomerSearchBox';

import type { CounterAction, CounterState } from './counter-state';
import { counterAmountRules } from './payment-checks';

export interface CustomerDiscountSectionProps {
  counter: CounterState;
  dispatch: (action: CounterAction) => void;
  onAddCustomer: () => void;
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
const customerModes: CustomerMode[] = ['walkin', 'existing'];

export function CustomerDiscountSection({
  counter,
  dispatch,
  onAddCustomer,
}: CustomerDiscountSectionProps) {
  const edit = (fields: Partial<CounterState>) => dispatch({ type: 'edit', fields });
  const discountText = String(counter.globalDiscount);
  const discountRefusal = shownRefusal(discountText, counterAmountRules.globalDiscount);

  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 8 }}>
      <div role="group" aria-label="Customer" style={{ display: 'flex', gap: 4 }}>
        {customerModes.map((mode) => (
          <button
            key={mode}
            type="button"
            className={
              counter.customerMode === mode ? 'toolbar-btn toolbar-btn-primary' : 'toolbar-btn'
            }
            style={{ flex: 1, height: 30, padding: '0 8px', fontSize: 12 }}
            aria-pressed={counter.customerMode === mode}
            onClick={() => dispatch({ type: 'setCustomerMode', mode })}
          >
            {customerModeLabels[mode]}
          </button>
        ))}
      </div>

      {counter.customerMode === 'existing' ? (
        <CustomerSearchBox
          selected={counter.selectedCustomer}
          onSelect={(customer: Customer | null) => dispatch({ type: 'pickCustomer', customer })}
          onAddNew={onAddCustomer}
        />
      ) : (
        <>
          <div style={{ display: 'grid', gridTemplateColumns: '1fr 1fr', gap: 8 }}>
            <label style={labelStyle}>
              Customer Name
              <input
                type="text"
                className="input-field"
                style={fieldStyle}
                value={counter.customerName}
                onChange={(event) => edit({ customerName: event.target.value })}
              />
            </label>
            <label style={labelStyle}>
              Phone No
              <input
                type="tel"
                className="input-field"
                style={fieldStyle}
                value={counter.customerPhone}
                onChange={(event) => edit({ customerPhone: event.target.value })}
              />
            </label>
          </div>
          <label style={labelStyle}>
            Email Address (Optional)
            <input
              type="email"
              className="input-field"
              style={fieldStyle}
              value={counter.customerEmail}
              onChange={(event) => edit({ customerEmail: event.target.value })}
            />
          </label>
          <label style={{ display: 'flex', alignItems: 'center', gap: 6, fontSize: 12 }}>
            <input
              type="checkbox"
              checked={counter.saveAsCustomer}
              onChange={(event) => edit({ saveAsCustomer: event.target.checked })}
            />
            Save as customer
          </label>
        </>
      )}

      <div>
        <div style={{ display: 'flex', justifyContent: 'space-between', fontSize: 12 }}>
          <span style={{ fontWeight: 600 }}>Global Discount</span>
          <span style={{ color: 'var(--text-tertiary)' }}>Applied to whole order</span>
        </div>
        <label style={{ display: 'flex', alignItems: 'center', gap: 6, marginTop: 4 }}>
          <span aria-hidden="true">₦</span>
          <TypedNumberInput
            rule={counterAmountRules.globalDiscount}
            className="input-field"
            style={{ flex: 1 }}
            placeholder="0"
            aria-label="Global Discount"
            aria-describedby={discountRefusal ? 'pos-discount-refusal' : undefined}
            value={discountText}
            onChange={(text) => edit({ globalDiscount: text })}
          />
        </label>
        <FieldRefusal id="pos-discount-refusal" refusal={discountRefusal} />
      </div>
    </div>
  );
}
