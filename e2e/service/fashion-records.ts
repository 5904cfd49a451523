// The fashion vertical's records. Like every record here, `businessId` scopes each to one
// business and never leaves the service.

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

export const fashionItemStatuses = ['active', 'inactive'] as const;
export const fashionPaymentMethods = ['cash', 'transfer', 'card', 'debt'] as const;
export type FashionPaymentMethod = (typeof fashionPaymentMethods)[number];

export const fashionOrderStatuses = [
  'order_received',
  'measurement_taken',
  'cutting',
  'sewing',
  'finishing',
  'ready_for_pickup',
  'delivered',
] as const;
export type FashionOrderStatus = (typeof fashionOrderStatuses)[number];

export interface FashionItemRecord {
  _id: string;
  businessId: string;
  name: string;
  category: FashionCategory;
  /** Yards, pieces, pairs…: what `quantity` counts. */
  unit: string;
  /** May be fractional: fabric is sold by the quarter yard. */
  quantity: number;
  buyingPrice: number;
  sellingPrice: number;
  status: (typeof fashionItemStatuses)[number];
  sku: string;
  barcode: string | null;
  createdAt: string;
  updatedAt: string;
}

export interface FashionSaleLineRecord {
  inventoryId: string;
  name: string;
  category: FashionCategory;
  quantity: number;
  unit: string;
  buyingPrice: number;
  sellingPrice: number;
  discount: number;
  amount: number;
  profit: number;
}

export interface FashionSaleRecord {
  _id: string;
  businessId: string;
  transactionNo: string;
  items: FashionSaleLineRecord[];
  totalAmount: number;
  totalProfit: number;
  totalDiscount: number;
  paymentMethod: FashionPaymentMethod;
  cashierId: string;
  createdAt: string;
}

export interface FashionCustomerRecord {
  _id: string;
  businessId: string;
  name: string;
  phone: string;
  email: string;
  createdAt: string;
}

export interface FashionOrderRecord {
  _id: string;
  businessId: string;
  orderNumber: string;
  /** The client on file, or null for a walk-in known only by `customerName` (or not at all). */
  customerId: string | null;
  customerName: string;
  description: string;
  totalAmount: number;
  dueDate: string;
  status: FashionOrderStatus;
  createdAt: string;
  updatedAt: string;
}

/** One set of a client's body measurements, in inches by name. */
export interface MeasurementRecord {
  _id: string;
  businessId: string;
  customerId: string;
  values: Record<string, number>;
  notes: string;
  createdAt: string;
}
