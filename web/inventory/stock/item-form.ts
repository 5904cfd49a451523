import { readAmount, roundToKobo } from '../../core/money/money';
import type { InventoryItem, InventoryItemInput } from '../../core/records/inventory-item';
import { refId } from '../../core/records/readers';
import { stockCountsOf, unitCountFields, type StockCounts } from '../../core/records/stock-counts';

export type BarcodeMode = 'none' | 'manufacturer' | 'generate';

export interface ItemForm {
  name: string;
  branchId: string;
  category: string;
  size: string;
  barcode: string;
  barcodeMode: BarcodeMode;
  hasCartons: boolean;
  hasRolls: boolean;
  hasPacks: boolean;
  hasBoxes: boolean;
  quantityInCarton: number;
  quantityInRoll: number;
  quantityInPack: number;
  itemsPerCarton: number;
  itemsPerRoll: number;
  itemsPerPack: number;
  itemsPerBox: number;
  buyingPricePerCarton: number;
  buyingPricePerRoll: number;
  buyingPricePerPack: number;
  buyingPricePerBox: number;
  sellingPricePerCarton: number;
  sellingPricePerRoll: number;
  sellingPricePerPack: number;
  sellingPricePerBox: number;
  quantityInPiece: number;
  buyingPricePerPiece: number;
  sellingPricePerPiece: number;
}

export type ItemFormNumberField = {
  [K in keyof ItemForm]: ItemForm[K] extends number ? K : never;
}[keyof ItemForm];

export interface ItemFormUnit {
  unit: 'Carton' | 'Roll' | 'Pack' | 'Box';
  flag: 'hasCartons' | 'hasRolls' | 'hasPacks' | 'hasBoxes';
  /** Boxes price goods but hold no stock of their own. */
  quantity: 'quantityInCarton' | 'quantityInRoll' | 'quantityInPack' | null;
  pieces: 'itemsPerCarton' | 'itemsPerRoll' | 'itemsPerPack' | 'itemsPerBox';
  buyingPrice: ItemFormNumberField;
  sellingPrice: ItemFormNumberField;
}

const unit = (name: ItemFormUnit['unit'], flag: ItemFormUnit['flag'], counted: boolean) =>
  ({
    unit: name,
    flag,
    quantity: counted ? `quantityIn${name}` : null,
    pieces: `itemsPer${name}`,
    buyingPrice: `buyingPricePer${name}`,
    sellingPrice: `sellingPricePer${name}`,
  }) as ItemFormUnit;

/** The optional units, in the order the form shows them. */
export const itemFormUnits: readonly ItemFormUnit[] = [
  unit('Carton', 'hasCartons', true),
  unit('Roll', 'hasRolls', true),
  unit('Pack', 'hasPacks', true),
  unit('Box', 'hasBoxes', false),
];

export const emptyItemForm: ItemForm = {
  name: '',
  branchId: '',
  category: '',
  size: '',
  barcode: '',
  barcodeMode: 'none',
  hasCartons: false,
  hasRolls: false,
  hasPacks: false,
  hasBoxes: false,
  quantityInCarton: 0,
  quantityInRoll: 0,
  quantityInPack: 0,
  itemsPerCarton: 1,
  itemsPerRoll: 1,
  itemsPerPack: 1,
  itemsPerBox: 1,
  buyingPricePerCarton: 0,
  buyingPricePerRoll: 0,
  buyingPricePerPack: 0,
  buyingPricePerBox: 0,
  sellingPricePerCarton: 0,
  sellingPricePerRoll: 0,
  sellingPricePerPack: 0,
  sellingPricePerBox: 0,
  quantityInPiece: 0,
  buyingPricePerPiece: 0,
  sellingPricePerPiece: 0,
};

const numberFields = Object.keys(emptyItemForm).filter(
  (key): key is ItemFormNumberField => typeof emptyItemForm[key as keyof ItemForm] === 'number',
);

/** Pieces in one unit: an empty, zero or nonsensical count means a unit of one piece. */
function piecesPer(value: unknown): number {
  const count = readAmount(value);
  return count > 0 ? count : 1;
}

function barcodeModeOf(item: InventoryItem): BarcodeMode {
  if (item.barcodeSource === 'NORVANE_GENERATED') return 'generate';
  // A code without a source is one already on the product; saving it must not drop it.
  if (item.barcodeSource === 'MANUFACTURER' || item.barcode) return 'manufacturer';
  return 'none';
}

/** The form of a stored item. A unit with anything stored for it opens ticked, so that saving
 *  without touching it keeps its counts and prices. */
export function itemToForm(item: InventoryItem): ItemForm {
  const form: ItemForm = {
    ...emptyItemForm,
    name: item.name ?? '',
    size: item.size ?? '',
    barcode: item.barcode ?? '',
    branchId: refId(item.branchId) ?? '',
    category: refId(item.category) ?? '',
    barcodeMode: barcodeModeOf(item),
  };
  for (const field of numberFields) {
    const stored = readAmount(item[field]);
    form[field] = field.startsWith('itemsPer') ? piecesPer(stored) : stored;
  }
  for (const entry of itemFormUnits) {
    const stored = [entry.quantity, entry.buyingPrice, entry.sellingPrice].some(
      (field) => field !== null && form[field] !== 0,
    );
    form[entry.flag] = stored || form[entry.pieces] !== 1;
  }
  return form;
}

/** The stock in pieces the form describes: loose pieces plus every ticked counted unit. */
export function formTotalPieces(form: ItemForm): number {
  return itemFormUnits.reduce(
    (total, entry) =>
      entry.quantity && form[entry.flag]
        ? total + readAmount(form[entry.quantity]) * piecesPer(form[entry.pieces])
        : total,
    readAmount(form.quantityInPiece),
  );
}

function barcodeOf(form: ItemForm): Pick<InventoryItemInput, 'barcode' | 'barcodeSource'> {
  const code = form.barcode.trim() || null;
  if (form.barcodeMode === 'generate') return { barcode: code, barcodeSource: 'NORVANE_GENERATED' };
  if (form.barcodeMode === 'manufacturer' && code) {
    return { barcode: code, barcodeSource: 'MANUFACTURER' };
  }
  return { barcode: null, barcodeSource: null };
}

/** The body of a create or update. An unticked unit is sent as unused: 0 of it, 1 piece each,
 *  no prices. */
export function formToItemPayload(form: ItemForm): InventoryItemInput {
  const payload: InventoryItemInput = {
    name: form.name,
    branchId: form.branchId,
    category: form.category,
    size: form.size,
    totalQuantity: formTotalPieces(form),
    quantityInPiece: readAmount(form.quantityInPiece),
    buyingPricePerPiece: roundToKobo(readAmount(form.buyingPricePerPiece)),
    sellingPricePerPiece: roundToKobo(readAmount(form.sellingPricePerPiece)),
    ...barcodeOf(form),
  };
  for (const entry of itemFormUnits) {
    const used = form[entry.flag];
    if (entry.quantity) payload[entry.quantity] = used ? readAmount(form[entry.quantity]) : 0;
    payload[entry.pieces] = used ? piecesPer(form[entry.pieces]) : 1;
    payload[entry.buyingPrice] = used ? roundToKobo(readAmount(form[entry.buyingPrice])) : 0;
    payload[entry.sellingPrice] = used ? roundToKobo(readAmount(form[entry.sellingPrice])) : 0;
  }
  return payload;
}

export interface ItemFormState {
  form: ItemForm;
  /** Once set, unit prices no longer fill in the piece prices. */
  piecePricesTouched: boolean;
  /** An edit's: the item's stock as the form was filled with it, or as it was last shown changed. */
  opened?: StockCounts;
  /** The stock changed since the form was filled: what it was, and what it is now. */
  stockChange?: { before: StockCounts; now: StockCounts };
}

/** The stock the form describes, as a save would store it. */
export function formStockCounts(form: ItemForm): StockCounts {
  return stockCountsOf(formToItemPayload(form));
}

const sameUnitCounts = (a: StockCounts, b: StockCounts) =>
  unitCountFields.every((field) => a[field] === b[field]);

/** The form with the counts of `counts`, each unit holding stock ticked. */
export function withStockCounts(form: ItemForm, counts: StockCounts): ItemForm {
  const next = { ...form, quantityInPiece: counts.quantityInPiece };
  for (const entry of itemFormUnits) {
    if (!entry.quantity) continue;
    next[entry.quantity] = counts[entry.quantity];
    if (counts[entry.quantity] !== 0) next[entry.flag] = true;
  }
  return next;
}

/**
 * The form once the item's stock is found changed under it: the next save is made over the stock
 * as it is `now`. Counts the user typed stay, to be checked against the new ones; counts left as
 * they were become the current ones.
 */
export function withStockChange(state: ItemFormState, now: StockCounts): ItemFormState {
  const before = state.opened ?? now;
  const untouched = sameUnitCounts(formStockCounts(state.form), before);
  return {
    ...state,
    form: untouched ? withStockCounts(state.form, now) : state.form,
    opened: now,
    stockChange: { before, now },
  };
}

/**
 * One typed value. Until the piece prices have been typed by hand, a unit's price fills in the
 * piece price it works out at (only the prices above 0; the pieces-per-unit field fills nothing).
 */
export function editItemForm<K extends keyof ItemForm>(
  state: ItemFormState,
  field: K,
  value: ItemForm[K],
): ItemFormState {
  const form = { ...state.form, [field]: value };
  if (field === 'buyingPricePerPiece' || field === 'sellingPricePerPiece') {
    return { ...state, form, piecePricesTouched: true };
  }
  const source = itemFormUnits.find(
    (entry) => entry.buyingPrice === field || entry.sellingPrice === field,
  );
  if (source && !state.piecePricesTouched) {
    const perPiece = (price: number) =>
      roundToKobo(readAmount(price) / piecesPer(form[source.pieces]));
    if (readAmount(form[source.sellingPrice]) > 0) {
      form.sellingPricePerPiece = perPiece(form[source.sellingPrice]);
    }
    if (readAmount(form[source.buyingPrice]) > 0) {
      form.buyingPricePerPiece = perPiece(form[source.buyingPrice]);
    }
  }
  return { ...state, form };
}

export const barcodeModeChoices: readonly { value: BarcodeMode; label: string }[] = [
  { value: 'none', label: 'No Barcode' },
  { value: 'manufacturer', label: 'Use Existing Barcode' },
  { value: 'generate', label: 'Generate Norvane Barcode' },
];
