import { nairaText } from '../../core/money/money';

import { CartLineRow } from './CartLineRow';
import { CustomerDiscountSection } from './CustomerDiscountSection';
import { PaymentPanel } from './PaymentPanel';
import type { CartTotals } from './cart';
import type { CounterAction, CounterState } from './counter-state';

export interface CartPanelProps {
  counter: CounterState;
  totals: CartTotals;
  draftCount: number;
  checkingOut: boolean;
  dispatch: (action: CounterAction) => void;
  onNewTransaction: () => void;
  onOpenDrafts: () => void;
  onAddCustomer: () => void;
  onSaveDraft: () => void;
  onCheckout: () => void;
}

const linkStyle = { fontSize: 12, fontWeight: 500, color: 'var(--text-accent)' } as const;

export function CartPanel({
  counter,
  totals,
  draftCount,
  checkingOut,
  dispatch,
  onNewTransaction,
  onOpenDrafts,
  onAddCustomer,
  onSaveDraft,
  onCheckout,
}: CartPanelProps) {
  const empty = counter.cart.length === 0;
  return (
    <section className="pos-cart" aria-label="Cart">
      <div className="pos-cart-header">
        <span>Cart</span>
        <span style={{ display: 'flex', gap: 12, alignItems: 'center' }}>
          <button type="button" style={linkStyle} onClick={onNewTransaction}>
            New Transaction
          </button>
          <button type="button" style={linkStyle} onClick={onOpenDrafts}>
            Drafts{draftCount > 0 ? ` (${draftCount})` : ''}
          </button>
          <span style={{ fontSize: 11, color: 'var(--text-tertiary)' }}>
            {counter.cart.length} Line(s)
          </span>
        </span>
      </div>

      <div className="pos-cart-items">
        {empty ? (
          <div style={{ textAlign: 'center', padding: 32, color: 'var(--text-tertiary)' }}>
            <div style={{ fontSize: 32 }} aria-hidden="true">
              🛒
            </div>
            <div style={{ fontSize: 11, fontWeight: 600, letterSpacing: 1 }}>CART EMPTY</div>
          </div>
        ) : (
          counter.cart.map((line) => (
            <CartLineRow
              key={line.key}
              line={line}
              typed={counter.typedQuantities[line.key]}
              dispatch={dispatch}
            />
          ))
        )}
      </div>

      <div className="pos-cart-footer">
        <button
          type="button"
          className="pos-cart-total"
          aria-expanded={counter.detailsOpen}
          onClick={() => dispatch({ type: 'toggleDetails' })}
          style={{ width: '100%' }}
        >
          <span className="pos-cart-total-label">{counter.detailsOpen ? '▼' : '▶'} Subtotal</span>
          <span style={{ fontWeight: 600 }}>{nairaText(totals.subtotal)}</span>
        </button>

        {counter.detailsOpen && (
          <CustomerDiscountSection
            counter={counter}
            dispatch={dispatch}
            onAddCustomer={onAddCustomer}
          />
        )}

        <PaymentPanel counter={counter} total={totals.total} dispatch={dispatch} />

        <div className="pos-cart-total">
          <span className="pos-cart-total-label">Total to Pay</span>
          <span className="pos-cart-total-value" data-testid="pos-total">
            {nairaText(totals.total)}
          </span>
        </div>

        <button type="button" className="toolbar-btn" disabled={empty} onClick={onSaveDraft}>
          Save as Draft
        </button>
        <button
          type="button"
          className="pos-checkout-btn"
          disabled={empty || checkingOut}
          onClick={onCheckout}
        >
          {checkingOut ? 'PROCESSING…' : 'CHECKOUT & PRINT'}
        </button>
      </div>
    </section>
  );
}
