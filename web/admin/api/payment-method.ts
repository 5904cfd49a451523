// The business's payment methods: the record and its five types, in the order the form offers them.

export const paymentMethodTypes = [
  { value: 'nigerian_bank', label: 'Nigerian Bank' },
  { value: 'international_bank', label: 'International Bank' },
  { value: 'tag_payment', label: 'Tag Payment (e.g. Opay/Moniepoint tag)' },
  { value: 'wallet', label: 'Crypto Wallet' },
  { value: 'custom', label: 'Custom Instruction' },
] as const;

export type PaymentMethodType = (typeof paymentMethodTypes)[number]['value'];

export type PaymentMethodFields = Record<string, string>;

export interface BusinessPaymentMethod {
  _id: string;
  type: PaymentMethodType | (string & {});
  /** Given by the service; the client never sends it. */
  label?: string;
  currency?: string;
  isDefault?: boolean;
  fields?: PaymentMethodFields;
}

/** What the add form sends. */
export interface PaymentMethodInput {
  type: PaymentMethodType;
  currency: string;
  isDefault: boolean;
  fields: PaymentMethodFields;
}
