import { useEffect, useRef } from 'react';

import type { CartTotals } from '../../core/counter/cart';
import { nairaText } from '../../core/money/money';

import { CartLineRow } from './CartLineRow';
import { CustomerDiscountSection } from './CustomerDiscountSection';
import { PaymentPanel } from './PaymentPanel';
import type { CounterAction, CounterState } from './counter-state';

export interface CartPanelProps {
  counter: CounterState;
  totals: CartTotals;
  draftCount: number;
  /** A checkout is on its way: the cart is locked until it is answered. */
  checkingOut: boolean;
  dispatch: (action: CounterAction) => void;
  onNewTransaction: () => void;
  onOpenDrafts: () => void;
  onAddCustomer: () => void;
  onSaveDraft: () => void;
  onCheckout: () => void;
}

/**
 * The cart: its lines and the customer-and-discount section scroll together above the payment
 * block, which stays in view so that the checkout button is always within reach.
 */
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
  const sectionRef = useRef<HTMLDivElement>(null);

  // Opening the section below a long cart brings it into view.
  useEffect(() => {
    if (counter.detailsOpen) sectionRef.current?.scrollIntoView?.({ block: 'nearest' });
  }, [counter.detailsOpen]);

  return (
    <section className="pos-cart" aria-label="Cart" aria-busy={checkingOut}>
      {/* Disabling the fieldset locks every control of the cart at once. */}
      <fieldset className="pos-cart-fieldset" disabled={checkingOut}>
        <div className="pos-cart-header">
          <span>Cart</span>
          <span className="pos-cart-links">
            <button type="button" className="pos-cart-link" onClick={onNewTransaction}>
              New Transaction
            </button>
            <button type="button" className="pos-cart-link" onClick={onOpenDrafts}>
              Drafts{draftCount > 0 ? ` (${draftCount})` : ''}
            </button>
            <span className="pos-cart-count">{counter.cart.length} Line(s)</span>
          </span>
        </div>

        <div className="pos-cart-body">
          <div className="pos-cart-items">
            {empty ? (
              <div className="pos-cart-empty">
                <div className="pos-cart-empty-sign" aria-hidden="true">
                  🛒
                </div>
                <div className="pos-cart-empty-label">CART EMPTY</div>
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
          <button
            type="button"
            className="pos-cart-total pos-cart-subtotal"
            aria-expanded={counter.detailsOpen}
            onClick={() => dispatch({ type: 'toggleDetails' })}
          >
            <span className="pos-cart-total-label">{counter.detailsOpen ? '▼' : '▶'} Subtotal</span>
            <span style={{ fontWeight: 600 }}>{nairaText(totals.subtotal)}</span>
          </button>
          {counter.detailsOpen && (
            <div ref={sectionRef} className="pos-cart-details">
              <CustomerDiscountSection
                counter={counter}
                dispatch={dispatch}
                onAddCustomer={onAddCustomer}
              />
            </div>
          )}
        </div>

        <div className="pos-cart-footer">
          <PaymentPanel counter={counter} total={totals.total} dispatch={dispatch} />
          <div className="pos-cart-total">
            <span className="pos-cart-total-label">Total to Pay</span>
            <span className="pos-cart-total-value" data-testid="pos-total">
              {nairaText(totals.total)}
            </span>
          </div>
          <button
            type="button"
            className="toolbar-btn pos-draft-btn"
            disabled={empty}
            onClick={onSaveDraft}
          >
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
      </fieldset>
    </section>
  );
}
