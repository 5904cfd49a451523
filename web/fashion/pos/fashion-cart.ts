import { lineAmount, quantityStep } from '../../core/counter/cart';
import { fromKobo, readAmount, toKobo } from '../../core/money/money';
import { readTypedNumber, type TypedRule } from '../../core/money/typed-number';
import { firstText, recordId } from '../../core/records/readers';
import type {
  FashionInventoryItem,
  FashionPaymentMethod,
  FashionSale,
} from '../api/fashion-records';

/** One line of the fashion cart: one stock item, sold in its own unit. */
export interface FashionCartLine {
  inventoryId: string;
  name: string;
  category: string;
  unit: string;
  buyingPrice: number;
  /** The item's price when the line was made; the cashier may change it. */
  sellingPrice: number;
  quantity: number;
  /** Always 0: the fashion counter has no discount editor. */
  discount: number;
  /** The newest stock figure seen for the item: no step or click goes above it. */
  maxQty: number;
}

// Steps of 0.25 on fractional stock (0.6 yards) would gather float noise.
const tidy = (quantity: number) => Math.round(quantity * 1e6) / 1e6;

/**
 * A click on an item card: one more unit on its line, or a new line. Neither starts above the
 * stock, and a click never lowers a line (the stock shown may have dropped since it was made).
 */
export function addItem(cart: FashionCartLine[], item: FashionInventoryItem): FashionCartLine[] {
  const inventoryId = recordId(item);
  const stock = readAmount(item.quantity);
  if (!inventoryId || stock <= 0) return cart;
  if (cart.some((line) => line.inventoryId === inventoryId)) {
    return cart.map((line) =>
      line.inventoryId === inventoryId
        ? {
            ...line,
            quantity: Math.max(line.quantity, tidy(Math.min(stock, line.quantity + 1))),
            maxQty: stock,
          }
        : line,
    );
  }
  return [
    ...cart,
    {
      inventoryId,
      name: firstText(item.name) ?? '',
      category: firstText(item.category) ?? '',
      unit: firstText(item.unit) ?? '',
      buyingPrice: readAmount(item.buyingPrice),
      sellingPrice: readAmount(item.sellingPrice),
      quantity: Math.min(1, stock),
      discount: 0,
      maxQty: stock,
    },
  ];
}

/**
 * "+" and "-": a quarter up or down, held between a quarter (or the whole stock when that is
 * less) and the stock. "+" never lowers a line and "-" never raises it.
 */
export function steppedQuantity(line: FashionCartLine, direction: 1 | -1): number {
  const floor = Math.min(quantityStep, line.maxQty);
  const held = Math.max(
    floor,
    Math.min(line.maxQty, tidy(line.quantity + direction * quantityStep)),
  );
  return direction === 1 ? Math.max(line.quantity, held) : Math.min(line.quantity, held);
}

export const fashionPriceRule: TypedRule = { kind: 'amount', noun: 'a price' };

/**
 * The price a typed text gives: the number to the kobo, 0 for an emptied field. Anything the
 * amount reader refuses (a negative price, text, a figure past the largest amount) is undefined:
 * the line keeps its price.
 */
export function typedPrice(text: string): number | undefined {
  return readTypedNumber(text, fashionPriceRule).value;
}

export function updateLine(
  cart: FashionCartLine[],
  inventoryId: string,
  change: (line: FashionCartLine) => Partial<FashionCartLine>,
): FashionCartLine[] {
  return cart.map((line) =>
    line.inventoryId === inventoryId ? { ...line, ...change(line) } : line,
  );
}

function sumKobo(amounts: readonly number[]): number {
  return fromKobo(amounts.reduce((sum, amount) => sum + toKobo(amount), 0));
}

/** What the cart charges: the lines' amounts, each to the kobo, so it equals the sale's lines. */
export function cartTotal(cart: readonly FashionCartLine[]): number {
  return sumKobo(cart.map((line) => lineAmount(line)));
}

export function buildFashionSale(
  cart: readonly FashionCartLine[],
  paymentMethod: FashionPaymentMethod,
): FashionSale {
  const items = cart.map((line) => {
    const amount = lineAmount(line);
    const cost = lineAmount({
      sellingPrice: line.buyingPrice,
      quantity: line.quantity,
      discount: 0,
    });
    return {
      inventoryId: line.inventoryId,
      name: line.name,
      category: line.category,
      quantity: line.quantity,
      unit: line.unit,
      buyingPrice: line.buyingPrice,
      sellingPrice: line.sellingPrice,
      discount: line.discount,
      amount,
      profit: sumKobo([amount, -cost]),
    };
  });
  return {
    items,
    totalAmount: sumKobo(items.map((item) => item.amount)),
    totalProfit: sumKobo(items.map((item) => item.profit)),
    totalDiscount: sumKobo(items.map((item) => item.discount)),
    paymentMethod,
  };
}
