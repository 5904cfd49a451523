import { useRef, useState, type FormEvent } from 'react';

import { largestAmount, readTypedNumber, type TypedRule } from '../../core/money/typed-number';
import type { PendingRow } from '../../core/offline/list-overlay';
import type {
  AdjustmentType,
  InventoryItem,
  StockAdjustment,
} from '../../core/records/inventory-item';
import { toast } from '../../core/toast/toast-store';
import { Field } from '../../shell/widgets/Field';
import { FormFooter } from '../../shell/widgets/FormDialogButtons';
import { Modal } from '../../shell/widgets/Modal';
import { TypedNumberField } from '../../shell/widgets/TypedNumberInput';
import { ChoiceButtons } from '../stock-widgets';

import { stockChanges } from './stock-changes';
import { adjustedTotal, adjustmentReasons } from './stock-status';

export interface AdjustStockDialogProps {
  /** The listed item; the dialog is closed while there is none. */
  item: PendingRow<InventoryItem> | null;
  onClose: () => void;
  /** After an adjustment, sent or queued: the list reloads. */
  onSaved: () => void;
}

const typeChoices: { value: AdjustmentType; label: string }[] = [
  { value: 'increase', label: 'Increase' },
  { value: 'decrease', label: 'Decrease' },
  { value: 'reset', label: 'Reset' },
];

/** Stock moves by whole pieces. */
const adjustmentRule: TypedRule = { kind: 'pieces', noun: 'a quantity' };

export const newStockRefusal = `The new stock cannot be above ${largestAmount.toLocaleString()} pieces.`;

/** Adds pieces to an item's stock, takes them away or sets a new total, with a reason. */
export function AdjustStockDialog({ item, onClose, onSaved }: AdjustStockDialogProps) {
  return (
    <Modal
      open={item !== null}
      onClose={onClose}
      title={`Adjust Stock — ${item?.name ?? ''}`}
      width={440}
    >
      {/* A new form for every opening: type increase, quantity 0, no reason or notes. */}
      {item && <AdjustStockForm key={item._id} item={item} onClose={onClose} onSaved={onSaved} />}
    </Modal>
  );
}

function AdjustStockForm({
  item,
  onClose,
  onSaved,
}: AdjustStockDialogProps & { item: PendingRow<InventoryItem> }) {
  const [type, setType] = useState<AdjustmentType>('increase');
  const [quantity, setQuantity] = useState('0');
  const [reason, setReason] = useState('');
  const [notes, setNotes] = useState('');
  const [saving, setSaving] = useState(false);
  const running = useRef(false);
  const typed = readTypedNumber(quantity, adjustmentRule);
  const newTotal = adjustedTotal(type, item.totalQuantity, typed.value ?? 0);
  const totalRefusal = newTotal > largestAmount ? newStockRefusal : undefined;

  const submit = async (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    if (!reason.trim()) {
      toast.error('Please provide a reason.');
      return;
    }
    // The field says why; its form is invalid meanwhile, so this is only a last guard.
    if (typed.value === undefined || totalRefusal) return;
    if (running.current) return;
    running.current = true;
    setSaving(true);
    const adjustment: StockAdjustment = {
      adjustmentType: type,
      quantity: typed.value,
      reason: reason.trim(),
      ...(notes ? { notes } : {}),
    };
    try {
      if (await stockChanges.adjust(item, adjustment, newTotal)) {
        onSaved();
        onClose();
      }
    } finally {
      running.current = false;
      setSaving(false);
    }
  };

  return (
    <form className="form-stack" onSubmit={(event) => void submit(event)}>
      <ChoiceButtons
        label="Adjustment type"
        choices={typeChoices}
        value={type}
        onChange={setType}
      />
      <TypedNumberField
        label={type === 'reset' ? 'New total quantity' : 'Quantity'}
        rule={adjustmentRule}
        otherRefusal={totalRefusal}
        className="input-field"
        required
        value={quantity}
        onChange={setQuantity}
      />
      <p className="stock-help">New stock will be: {newTotal.toLocaleString()} pcs</p>
      <div className="form-field">
        <span className="form-field-label">Reason</span>
        <div className="stock-choices">
          {adjustmentReasons.map((text) => (
            <button
              key={text}
              type="button"
              className="toolbar-btn stock-reason"
              onClick={() => setReason(text)}
            >
              {text}
            </button>
          ))}
        </div>
        <input
          className="input-field"
          placeholder="Or type a custom reason"
          aria-label="Reason"
          value={reason}
          onChange={(event) => setReason(event.target.value)}
        />
      </div>
      <Field label="Notes (optional)">
        <textarea
          className="input-field"
          rows={2}
          value={notes}
          onChange={(event) => setNotes(event.target.value)}
        />
      </Field>
      <FormFooter
        onCancel={onClose}
        busy={saving}
        submitLabel="Apply Adjustment"
        busyLabel="Saving…"
      />
    </form>
  );
}
