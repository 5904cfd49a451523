import { useState, type FormEvent } from 'react';

import { largestAmount, readTypedNumber, type TypedRule } from '../../core/money/typed-number';
import type { Branch } from '../../core/records/branch';
import type { Category } from '../../core/records/category';
import { stockChanged, stockCountsText, type StockCounts } from '../../core/records/stock-counts';
import { Field, FieldRefusal } from '../../shell/widgets/Field';
import { FormDialogButtons } from '../../shell/widgets/FormDialogButtons';
import { Modal } from '../../shell/widgets/Modal';
import { OptionSelect } from '../../shell/widgets/OptionSelect';
import { TypedNumberField } from '../../shell/widgets/TypedNumberInput';
import { branchOptions, categoryOptions } from '../../shell/widgets/lookup-options';
import { ChoiceButtons } from '../stock-widgets';

import {
  barcodeModeChoices,
  formStockCounts,
  formTotalPieces,
  itemFormUnits,
  type ItemForm,
  type ItemFormNumberField,
  type ItemFormState,
} from './item-form';

export interface ItemDialogProps {
  open: boolean;
  editing: boolean;
  state: ItemFormState;
  onEdit: <K extends keyof ItemForm>(field: K, value: ItemForm[K]) => void;
  /** Puts these stock counts into the form, in place of the ones typed. */
  onUseCounts: (counts: StockCounts) => void;
  onSubmit: (event: FormEvent<HTMLFormElement>) => void;
  onClose: () => void;
  saving: boolean;
  branches: readonly Branch[];
  categories: readonly Category[];
}

interface NumberFieldProps {
  label: string;
  title?: string;
  value: number;
  onChange: (value: number) => void;
  /** Prices are amounts; pieces per unit are whole; stock counts may hold quarters. */
  rule: TypedRule;
  /** The piece fields show a stored 0 as "0"; the optional units leave the box empty. */
  showZero?: boolean;
  required?: boolean;
}

/**
 * A number box that keeps what is being typed and stores what it reads (empty as 0). A refused
 * text stays in the box with its reason under it, and the form cannot be saved meanwhile.
 */
function NumberField({
  label,
  title,
  value,
  onChange,
  rule,
  showZero,
  required,
}: NumberFieldProps) {
  const [typing, setTyping] = useState<string | null>(null);
  const shown = typing ?? (value === 0 && !showZero ? '' : String(value));
  return (
    <TypedNumberField
      label={label}
      rule={rule}
      className="input-field"
      title={title}
      required={required}
      value={shown}
      onChange={(text) => {
        setTyping(text);
        const read = readTypedNumber(text, rule);
        if (read.value !== undefined) onChange(read.value);
      }}
      // A refused text stays to be mended; a read one shows as the form holds it.
      onBlur={() => setTyping((text) => (text !== null && typedRefused(text, rule) ? text : null))}
    />
  );
}

const typedRefused = (text: string, rule: TypedRule) =>
  readTypedNumber(text, rule).refusal !== undefined;

const priceRule: TypedRule = { kind: 'amount', noun: 'a price' };
/** The counter sells in quarters, so a stored count may end in .25, .5 or .75. */
const stockRule: TypedRule = { kind: 'stock' };
const piecesPerUnitRule: TypedRule = { kind: 'pieces' };

/** Above this the total in pieces would no longer be exact. */
export const totalStockRefusal = `The total stock cannot be above ${largestAmount.toLocaleString()} pieces.`;

/** The add and edit dialog of a stock item: details, barcode, selling units and loose pieces. */
export function ItemDialog({
  open,
  editing,
  state,
  onEdit,
  onUseCounts,
  onSubmit,
  onClose,
  saving,
  branches,
  categories,
}: ItemDialogProps) {
  const { form } = state;
  const ruleOf = (field: ItemFormNumberField) => {
    if (/Price/.test(field)) return priceRule;
    return field.startsWith('itemsPer') ? piecesPerUnitRule : stockRule;
  };
  const numberField = (field: ItemFormNumberField, label: string, title?: string) => (
    <NumberField
      key={field}
      label={label}
      title={title}
      rule={ruleOf(field)}
      value={form[field]}
      onChange={(value) => onEdit(field, value)}
    />
  );
  const pieceField = (field: ItemFormNumberField, label: string) => (
    <NumberField
      label={label}
      rule={ruleOf(field)}
      value={form[field]}
      onChange={(value) => onEdit(field, value)}
      showZero
      required
    />
  );
  const totalPieces = formTotalPieces(form);
  const totalTooLarge = totalPieces > largestAmount;
  const submit = (event: FormEvent<HTMLFormElement>) => {
    if (totalTooLarge) return void event.preventDefault();
    onSubmit(event);
  };

  return (
    <Modal open={open} onClose={onClose} title={editing ? 'Edit Item' : 'Add New Item'} width={620}>
      <form className="form-stack" onSubmit={submit}>
        <h3 className="stock-form-section">General Information</h3>
        <Field label="Product Name">
          <input
            className="input-field"
            required
            autoComplete="off"
            value={form.name}
            onChange={(event) => onEdit('name', event.target.value)}
          />
        </Field>
        <div className="stock-form-grid">
          <Field label="Branch">
            <OptionSelect
              label="Branch"
              first="Select Branch"
              required
              options={branchOptions(branches)}
              value={form.branchId}
              onChange={(value) => onEdit('branchId', value)}
            />
          </Field>
          <Field label="Category">
            <OptionSelect
              label="Category"
              first="Select Category"
              required
              options={categoryOptions(categories)}
              value={form.category}
              onChange={(value) => onEdit('category', value)}
            />
          </Field>
        </div>
        <Field label="Size / Weight">
          <input
            className="input-field"
            placeholder="e.g. 500g"
            autoComplete="off"
            value={form.size}
            onChange={(event) => onEdit('size', event.target.value)}
          />
        </Field>
        <div className="form-field">
          <span className="form-field-label">Barcode — Optional</span>
          <ChoiceButtons
            label="Barcode"
            choices={barcodeModeChoices}
            value={form.barcodeMode}
            onChange={(mode) => onEdit('barcodeMode', mode)}
          />
          {form.barcodeMode === 'manufacturer' && (
            <input
              className="input-field"
              placeholder="Scan or type barcode"
              aria-label="Scan or type barcode"
              autoComplete="off"
              value={form.barcode}
              onChange={(event) => onEdit('barcode', event.target.value)}
            />
          )}
          {form.barcodeMode === 'generate' && (
            <p className="stock-note">
              {form.barcode ? (
                <>
                  Norvane barcode already generated: <code>{form.barcode}</code>
                </>
              ) : (
                "A unique Norvane barcode will be generated automatically once you save this product. You'll be able to print the label right after."
              )}
            </p>
          )}
        </div>

        <h3 className="stock-form-section">Packaging Type</h3>
        <p className="stock-help">
          Select how this item is packaged. Setting a unit&apos;s price auto-fills the piece price
          until you edit it yourself.
        </p>
        {itemFormUnits.map((entry) => (
          <div key={entry.unit} className="stock-unit">
            <label className="stock-check">
              <input
                type="checkbox"
                checked={form[entry.flag]}
                onChange={(event) => onEdit(entry.flag, event.target.checked)}
              />
              {entry.quantity
                ? `Has ${entry.unit}s`
                : `Has ${entry.unit}s (pricing only — no separate stock count)`}
            </label>
            {form[entry.flag] && (
              <div className="stock-form-grid stock-unit-fields">
                {entry.quantity &&
                  numberField(
                    entry.quantity,
                    `Qty in ${entry.unit}s`,
                    `Quantity in ${entry.unit}s`,
                  )}
                {numberField(entry.pieces, `Items per ${entry.unit}`, `Items per ${entry.unit}`)}
                {numberField(
                  entry.buyingPrice,
                  `Buy Price / ${entry.unit}`,
                  `Buy Price per ${entry.unit}`,
                )}
                {numberField(
                  entry.sellingPrice,
                  `Sell Price / ${entry.unit}`,
                  `Sell Price per ${entry.unit}`,
                )}
              </div>
            )}
          </div>
        ))}

        <h3 className="stock-form-section">Base Pieces</h3>
        <div className="stock-form-grid">
          {pieceField('quantityInPiece', 'Loose Pieces')}
          {pieceField('buyingPricePerPiece', 'Buy Price / Piece (₦)')}
          {pieceField('sellingPricePerPiece', 'Sell Price / Piece (₦)')}
        </div>

        {state.stockChange && (
          <StockChangeNotice
            change={state.stockChange}
            form={form}
            onUseCounts={() => state.stockChange && onUseCounts(state.stockChange.now)}
          />
        )}

        <div className="modal-footer stock-form-footer">
          <span className="stock-total">
            Total Stock (Cumulative): <strong>{totalPieces.toLocaleString()} Pieces</strong>
            {totalTooLarge && <FieldRefusal refusal={totalStockRefusal} />}
          </span>
          <FormDialogButtons
            busy={saving}
            submitLabel="Save Item"
            busyLabel="Saving…"
            onCancel={onClose}
          />
        </div>
      </form>
    </Modal>
  );
}

/**
 * The item's stock changed since the form was filled: what it was and is now, beside the counts
 * the form holds. Saving again stores the form's counts, as shown.
 */
function StockChangeNotice({
  change,
  form,
  onUseCounts,
}: {
  change: NonNullable<ItemFormState['stockChange']>;
  form: ItemForm;
  onUseCounts: () => void;
}) {
  const typed = formStockCounts(form);
  return (
    <div className="stock-change-notice" role="alert">
      <p>
        {`Since this form was opened the stock changed: ${stockCountsText(change.before)} → ${stockCountsText(change.now)}.`}
      </p>
      <p>
        {`The form holds ${stockCountsText(typed)} (${typed.totalQuantity.toLocaleString()} pieces). Check the counts and save again to store them.`}
      </p>
      {stockChanged(typed, change.now) && (
        <button type="button" className="toolbar-btn" onClick={onUseCounts}>
          Use the current counts
        </button>
      )}
    </div>
  );
}
