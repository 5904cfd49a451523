import { readTypedNumber, type TypedRule } from '../../core/money/typed-number';
import { firstNumber } from '../../core/records/readers';
import { capitalised } from '../../shell/format/display-text';
import { badgeOf, type BadgeLook } from '../../shell/format/status-badge';

export type CatalogItemType = 'product' | 'service';

export const catalogItemTypes: readonly CatalogItemType[] = ['product', 'service'];

export interface CatalogItem {
  _id: string;
  name: string;
  description?: string;
  price?: number;
  type?: CatalogItemType;
  unit?: string;
  currency?: string;
}

export type CatalogItemInput = Omit<Required<CatalogItem>, '_id'>;

/** The dialog's fields as typed; the price stays text until it is saved. */
export interface CatalogForm {
  name: string;
  description: string;
  price: string;
  type: CatalogItemType;
  unit: string;
  currency: string;
}

export const emptyCatalogItem: CatalogForm = {
  name: '',
  description: '',
  price: '',
  type: 'product',
  unit: '',
  currency: 'NGN',
};

export function catalogFormOf(item: CatalogItem): CatalogForm {
  const price = firstNumber(item.price);
  return {
    name: item.name ?? '',
    description: item.description ?? '',
    // A price of 0 is a price: only a missing one leaves the field empty.
    price: price === undefined ? '' : String(price),
    type: item.type ?? 'product',
    unit: item.unit ?? '',
    currency: item.currency || 'NGN',
  };
}

export const catalogPriceRule: TypedRule = { kind: 'amount', noun: 'a price' };

/** The item as sent; its form cannot be sent while the price field refuses what it holds. */
export function catalogInputOf(form: CatalogForm): CatalogItemInput {
  return { ...form, price: readTypedNumber(form.price, catalogPriceRule).value ?? 0 };
}

const typeBadge = badgeOf({ service: 'info' }, 'success', capitalised);

export function catalogTypeBadge(type: string | undefined): BadgeLook {
  return typeBadge(type || 'product');
}

/** "₦1,500" for naira, "USD 1,500" for any other currency. */
export function catalogPriceText(item: Pick<CatalogItem, 'price' | 'currency'>): string {
  const currency = item.currency || 'NGN';
  const amount = (firstNumber(item.price) ?? 0).toLocaleString();
  return currency === 'NGN' ? `₦${amount}` : `${currency} ${amount}`;
}
