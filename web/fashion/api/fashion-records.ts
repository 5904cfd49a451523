// The fashion vertical's records as the service lists them. Ids come as `_id` or `id`
// (`recordId` reads both); amounts are naira.

export const fashionCategories = [
  'fabric',
  'ready-wear',
  'caps',
  'shoes',
  'perfumes',
  'accessories',
  'materials',
  'other',
] as const;
export type FashionCategory = (typeof fashionCategories)[number];

export interface FashionInventoryItem {
  _id?: string;
  id?: string;
  name: string;
  category: FashionCategory | string;
  /** Shown after every quantity: yards, pieces, pairs… */
  unit: string;
  /** May be fractional (1.5 yards). */
  quantity: number;
  buyingPrice: number;
  sellingPrice: number;
  status: string;
}

export const fashionPaymentMethods = [
  { value: 'cash', label: 'Cash' },
  { value: 'transfer', label: 'Bank Transfer' },
  { value: 'card', label: 'POS Card' },
  { value: 'debt', label: 'Debt / Credit' },
] as const;
export type FashionPaymentMethod = (typeof fashionPaymentMethods)[number]['value'];

export interface FashionSaleItem {
  inventoryId: string;
  name: string;
  category: string;
  quantity: number;
  unit: string;
  buyingPrice: number;
  sellingPrice: number;
  discount: number;
  amount: number;
  profit: number;
}

export interface FashionSale {
  items: FashionSaleItem[];
  totalAmount: number;
  totalProfit: number;
  totalDiscount: number;
  paymentMethod: FashionPaymentMethod;
}

/** The production states in order, led by the filter's "all" entry. */
export const fashionOrderStatuses = [
  { value: '', label: 'All Orders' },
  { value: 'order_received', label: 'Order Received' },
  { value: 'measurement_taken', label: 'Measurement Taken' },
  { value: 'cutting', label: 'Cutting' },
  { value: 'sewing', label: 'Sewing' },
  { value: 'finishing', label: 'Finishing' },
  { value: 'ready_for_pickup', label: 'Ready for Pickup' },
  { value: 'delivered', label: 'Delivered' },
] as const;
export type FashionOrderStatus = Exclude<(typeof fashionOrderStatuses)[number]['value'], ''>;

export interface FashionOrder {
  _id?: string;
  id?: string;
  orderNumber?: unknown;
  /** The ordering client filled in, or only its id. */
  customerId?: unknown;
  customerName?: string;
  totalAmount?: number;
  status: FashionOrderStatus | string;
}

export interface FashionCustomer {
  _id?: string;
  id?: string;
  name: string;
  phone?: string;
  email?: string;
}

/** One set of a client's body measurements, in inches, by measurement name. */
export interface BodyMeasurement {
  values?: Record<string, unknown>;
  measurements?: Record<string, unknown>;
  [field: string]: unknown;
}
