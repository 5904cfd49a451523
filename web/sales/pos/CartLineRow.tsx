import { quantityLabel, typedQuantityRefusal, type CartLine } from '../../core/counter/cart';
import { nairaText } from '../../core/money/money';
import { FieldRefusal } from '../../shell/widgets/Field';

import type { CounterAction } from './counter-state';

export interface CartLineRowProps {
  line: CartLine;
  /** The text being typed into the quantity field, absent while it is not being edited. */
  typed: string | undefined;
  dispatch: (action: CounterAction) => void;
}

export function CartLineRow({ line, typed, dispatch }: CartLineRowProps) {
  const { key } = line;
  const shown = typed ?? quantityLabel(line.quantity);
  const refusal = typed === undefined ? undefined : typedQuantityRefusal(typed);
  const refusalId = `${key}-quantity-refusal`;
  return (
    <div className={refusal ? 'pos-cart-item pos-cart-item-refused' : 'pos-cart-item'}>
      <div className="pos-cart-item-name">
        <div title={line.name}>{line.name}</div>
        <div style={{ fontSize: 11, fontWeight: 400, color: 'var(--text-tertiary)' }}>
          {line.packageType} · {nairaText(line.sellingPrice)} each
        </div>
      </div>
      <div className="pos-cart-item-qty">
        <button
          type="button"
          title="Decrease by 0.25"
          aria-label={`Decrease ${line.name} by 0.25`}
          onClick={() => dispatch({ type: 'step', key, direction: -1 })}
        >
          −
        </button>
        <input
          type="text"
          inputMode="decimal"
          aria-label={`Quantity of ${line.name} (${line.packageType})`}
          value={shown}
          aria-invalid={refusal !== undefined || undefined}
          aria-describedby={refusal ? refusalId : undefined}
          // As wide as its text, so that 1250.75 shows whole.
          style={{ width: `${Math.max(3, shown.length) + 2}ch` }}
          onChange={(event) => dispatch({ type: 'typeQuantity', key, text: event.target.value })}
          onBlur={() => dispatch({ type: 'commitQuantity', key })}
          onKeyDown={(event) => {
            if (event.key === 'Enter') event.currentTarget.blur();
          }}
        />
        <button
          type="button"
          title="Increase by 0.25"
          aria-label={`Increase ${line.name} by 0.25`}
          onClick={() => dispatch({ type: 'step', key, direction: 1 })}
        >
          +
        </button>
      </div>
      <button
        type="button"
        title="Remove"
        aria-label={`Remove ${line.name}`}
        style={{ color: 'var(--danger)', padding: '0 4px' }}
        onClick={() => dispatch({ type: 'removeLine', key })}
      >
        ×
      </button>
      {refusal && (
        <div className="pos-cart-item-refusal">
          <FieldRefusal id={refusalId} refusal={refusal} />
        </div>
      )}
    </div>
  );
}
