import { Trash2 } from 'lucide-react';
import { useState } from 'react';

import { lineAmount, quantityLabel } from '../../core/counter/cart';
import { nairaText } from '../../core/money/money';
import { FieldRefusal } from '../../shell/widgets/Field';
import { shownRefusal, TypedNumberInput } from '../../shell/widgets/TypedNumberInput';
import { fashionPaymentMethods, type FashionPaymentMethod } from '../api/fashion-records';

import { fashionPriceRule, type FashionCartLine } from './fashion-cart';

export interface FashionCartPanelProps {
  cart: FashionCartLine[];
  total: number;
  paymentMethod: FashionPaymentMethod;
  processing: boolean;
  onStep: (inventoryId: string, direction: 1 | -1) => void;
  onPrice: (inventoryId: string, text: string) => void;
  onRemove: (inventoryId: string) => void;
  onPaymentMethod: (method: FashionPaymentMethod) => void;
  onPay: () => void;
}

function CartLineRow({
  line,
  onStep,
  onPrice,
  onRemove,
  onRefused,
}: { line: FashionCartLine; onRefused: (id: string, refused: boolean) => void } & Pick<
  FashionCartPanelProps,
  'onStep' | 'onPrice' | 'onRemove'
>) {
  // What is typed stays in the field while it has the focus; the line takes each valid price.
  // A refused price stays shown, and the sale waits, until it is mended.
  const [typed, setTyped] = useState<string | null>(null);
  const refusal = typed === null ? undefined : shownRefusal(typed, fashionPriceRule);
  const refusalId = `${line.inventoryId}-price-refusal`;
  const id = line.inventoryId;
  return (
    <li className="fashion-line">
      <span className="fashion-line-name" title={line.name}>
        {line.name}
      </span>
      <span className="fashion-line-amount">{nairaText(lineAmount(line))}</span>
      <button
        type="button"
        className="fashion-icon-btn"
        aria-label={`Remove ${line.name}`}
        onClick={() => onRemove(id)}
      >
        <Trash2 size={16} aria-hidden="true" />
      </button>
      <div className="fashion-line-controls">
        <button
          type="button"
          className="fashion-step"
          aria-label={`Less ${line.name}`}
          onClick={() => onStep(id, -1)}
        >
          -
        </button>
        <span aria-label={`Quantity of ${line.name}`}>
          {quantityLabel(line.quantity)} {line.unit}
        </span>
        <button
          type="button"
          className="fashion-step"
          aria-label={`More ${line.name}`}
          onClick={() => onStep(id, 1)}
        >
          +
        </button>
        <TypedNumberInput
          rule={fashionPriceRule}
          className="input-field fashion-price"
          aria-label={`Price of ${line.name}`}
          aria-describedby={refusal ? refusalId : undefined}
          title={refusal}
          value={typed ?? String(line.sellingPrice)}
          onChange={(text) => {
            setTyped(text);
            onRefused(id, shownRefusal(text, fashionPriceRule) !== undefined);
            onPrice(id, text);
          }}
          onBlur={() => setTyped((text) => (refusal ? text : null))}
        />
      </div>
      <FieldRefusal id={refusalId} refusal={refusal} />
    </li>
  );
}

/** The right-hand column of the counter: the cart, its total, the payment and the pay button. */
export function FashionCartPanel(props: FashionCartPanelProps) {
  const { cart, total, paymentMethod, processing } = props;
  const [refusedLines, setRefusedLines] = useState<ReadonlySet<string>>(new Set());
  const noteRefused = (id: string, refused: boolean) =>
    setRefusedLines((lines) => {
      if (lines.has(id) === refused) return lines;
      const next = new Set(lines);
      if (refused) next.add(id);
      else next.delete(id);
      return next;
    });
  const priceRefused = cart.some((line) => refusedLines.has(line.inventoryId));
  return (
    <section className="fashion-column fashion-panel" aria-labelledby="fashion-terminal-title">
      <h2 id="fashion-terminal-title" className="fashion-heading">
        Fashion POS Terminal
      </h2>
      {/* Locked while a checkout is on its way, as the general counter's cart is: what the
          sale holds is what was paid for. */}
      <fieldset className="fashion-cart-fieldset" disabled={processing} aria-busy={processing}>
        <div className="fashion-scroll">
          {cart.length === 0 ? (
            <p className="fashion-note">Cart is empty</p>
          ) : (
            <ul className="fashion-list" aria-label="Cart">
              {cart.map((line) => (
                <CartLineRow
                  key={line.inventoryId}
                  line={line}
                  onStep={props.onStep}
                  onPrice={props.onPrice}
                  onRemove={props.onRemove}
                  onRefused={noteRefused}
                />
              ))}
            </ul>
          )}
        </div>
        <div className="fashion-row fashion-total">
          <span>Total:</span>
          <span data-testid="fashion-total">{nairaText(total)}</span>
        </div>
        <select
          className="input-field"
          aria-label="Payment method"
          value={paymentMethod}
          onChange={(event) => props.onPaymentMethod(event.target.value as FashionPaymentMethod)}
        >
          {fashionPaymentMethods.map((method) => (
            <option key={method.value} value={method.value}>
              {method.label}
            </option>
          ))}
        </select>
      </fieldset>
      <button
        type="button"
        className="fashion-pay"
        disabled={processing || cart.length === 0 || priceRefused}
        onClick={props.onPay}
      >
        {processing ? 'Processing...' : `Pay ${nairaText(total)}`}
      </button>
    </section>
  );
}
