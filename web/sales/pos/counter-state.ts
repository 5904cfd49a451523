import {
  addUnit,
  committedQuantity,
  filterQuantityText,
  stepQuantity,
  typedQuantityRefusal,
  updateLine,
} from '../../core/counter/cart';
import { isPaymentMode, type CustomerMode } from '../../core/counter/payment-mode';
import type { SellableUnit } from '../../core/counter/sellable-units';
import { draftLabel, type SaleDraft, type SaleDraftFields } from '../../core/drafts/sale-draft';
import type { Customer } from '../../core/records/customer';
import type { InventoryItem } from '../../core/records/inventory-item';

import type { CheckoutInput } from './payment-checks';

/** The sale being rung up: what "New Transaction" clears and a draft restores. */
export interface CounterState extends Omit<CheckoutInput, 'branchId'> {
  /** Per line key, the text being typed into its quantity field. */
  typedQuantities: Record<string, string>;
  detailsOpen: boolean;
  /** The parked draft this cart was resumed from; it stays parked until the sale is recorded. */
  activeDraftId: string | null;
}

export const emptyCounter: CounterState = {
  cart: [],
  typedQuantities: {},
  customerMode: 'walkin',
  selectedCustomer: null,
  customerName: '',
  customerPhone: '',
  customerEmail: '',
  saveAsCustomer: false,
  globalDiscount: 0,
  paymentMode: 'CASH',
  splitCash: 0,
  splitBank: 0,
  amountReceived: 0,
  detailsOpen: false,
  activeDraftId: null,
};

/** Fields the cashier edits directly. */
export type CounterField = Pick<
  CounterState,
  | 'customerName'
  | 'customerPhone'
  | 'customerEmail'
  | 'saveAsCustomer'
  | 'globalDiscount'
  | 'paymentMode'
  | 'splitCash'
  | 'splitBank'
  | 'amountReceived'
>;

export type CounterAction =
  | { type: 'addUnit'; item: InventoryItem; unit: SellableUnit }
  | { type: 'step'; key: string; direction: 1 | -1 }
  | { type: 'typeQuantity'; key: string; text: string }
  | { type: 'commitQuantity'; key: string }
  | { type: 'removeLine'; key: string }
  | { type: 'edit'; fields: Partial<CounterField> }
  | { type: 'setCustomerMode'; mode: CustomerMode }
  | { type: 'pickCustomer'; customer: Customer | null }
  | { type: 'toggleDetails' }
  | { type: 'loadDraft'; draft: SaleDraft }
  | { type: 'forgetDraft'; id: string }
  | { type: 'reset' };

function withoutKey(record: Record<string, string>, key: string): Record<string, string> {
  if (!(key in record)) return record;
  const rest = { ...record };
  delete rest[key];
  return rest;
}

const text = (value: unknown): string => (typeof value === 'string' ? value : '');
const amount = (value: unknown): number | string =>
  typeof value === 'number' || typeof value === 'string' ? value : 0;

export function counterReducer(state: CounterState, action: CounterAction): CounterState {
  switch (action.type) {
    case 'addUnit':
      return { ...state, cart: addUnit(state.cart, action.item, action.unit) };
    case 'step':
      return {
        ...state,
        cart: updateLine(state.cart, action.key, (line) => ({
          quantity: stepQuantity(line.quantity, action.direction),
        })),
        typedQuantities: withoutKey(state.typedQuantities, action.key),
      };
    case 'typeQuantity':
      return {
        ...state,
        typedQuantities: {
          ...state.typedQuantities,
          [action.key]: filterQuantityText(action.text),
        },
      };
    case 'commitQuantity': {
      const typed = state.typedQuantities[action.key];
      // A refused figure stays in the field with its reason; the line keeps its quantity.
      if (typed === undefined || typedQuantityRefusal(typed)) return state;
      return {
        ...state,
        cart: updateLine(state.cart, action.key, () => ({ quantity: committedQuantity(typed) })),
        typedQuantities: withoutKey(state.typedQuantities, action.key),
      };
    }
    case 'removeLine':
      return {
        ...state,
        cart: state.cart.filter((line) => line.key !== action.key),
        typedQuantities: withoutKey(state.typedQuantities, action.key),
      };
    case 'edit':
      return { ...state, ...action.fields };
    case 'setCustomerMode':
      return { ...state, customerMode: action.mode, selectedCustomer: null };
    case 'pickCustomer':
      return { ...state, selectedCustomer: action.customer };
    case 'toggleDetails':
      return { ...state, detailsOpen: !state.detailsOpen };
    case 'loadDraft': {
      const draft = action.draft;
      return {
        ...state,
        cart: Array.isArray(draft.cart) ? draft.cart : [],
        customerMode: draft.customerMode === 'existing' ? 'existing' : 'walkin',
        selectedCustomer: draft.selectedCustomer ?? null,
        customerName: text(draft.customerName),
        customerPhone: text(draft.customerPhone),
        customerEmail: text(draft.customerEmail),
        saveAsCustomer: draft.saveAsCustomer === true,
        globalDiscount: amount(draft.globalDiscount),
        paymentMode: isPaymentMode(draft.paymentMethod) ? draft.paymentMethod : 'CASH',
        splitCash: amount(draft.splitCash),
        splitBank: amount(draft.splitBank),
        amountReceived: amount(draft.amountReceived),
        detailsOpen: true,
        activeDraftId: draft.id,
      };
    }
    case 'forgetDraft':
      return state.activeDraftId === action.id ? { ...state, activeDraftId: null } : state;
    case 'reset':
      return emptyCounter;
  }
}

/** What parking this counter stores: a copy of the sale being rung up. */
export function parkedFields(state: CounterState, branchId: string): SaleDraftFields {
  return {
    branchId,
    cart: state.cart,
    customerMode: state.customerMode,
    selectedCustomer: state.selectedCustomer,
    customerName: state.customerName,
    customerPhone: state.customerPhone,
    customerEmail: state.customerEmail,
    saveAsCustomer: state.saveAsCustomer,
    globalDiscount: state.globalDiscount,
    paymentMethod: state.paymentMode,
    splitCash: state.splitCash,
    splitBank: state.splitBank,
    amountReceived: state.amountReceived,
    label: draftLabel(state),
  };
}
