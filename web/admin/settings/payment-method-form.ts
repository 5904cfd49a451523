import { firstText } from '../../core/records/readers';
import type {
  BusinessPaymentMethod,
  PaymentMethodFields,
  PaymentMethodInput,
  PaymentMethodType,
} from '../api/payment-method';

// The add form of a payment method: what it holds and what it sends.

export interface PaymentMethodForm {
  type: PaymentMethodType;
  currency: string;
  isDefault: boolean;
  /** Only the fields of the chosen type; choosing another type empties them. */
  fields: PaymentMethodFields;
}

export const emptyPaymentMethodForm: PaymentMethodForm = {
  type: 'nigerian_bank',
  currency: 'NGN',
  isDefault: false,
  fields: {},
};

/** A typed field of a type other than the Nigerian bank (whose fields come from its look-ups). */
export interface TypedField {
  name: string;
  placeholder: string;
  required: boolean;
  multiline?: boolean;
}

export const typedFields: Record<Exclude<PaymentMethodType, 'nigerian_bank'>, TypedField[]> = {
  international_bank: [
    { name: 'bankName', placeholder: 'Bank Name', required: true },
    { name: 'accountName', placeholder: 'Account Name', required: true },
    { name: 'iban', placeholder: 'IBAN', required: false },
    { name: 'swiftCode', placeholder: 'SWIFT Code', required: false },
  ],
  tag_payment: [
    { name: 'appName', placeholder: 'App Name (e.g. Opay)', required: true },
    { name: 'tagName', placeholder: 'Tag Name', required: true },
  ],
  wallet: [
    { name: 'walletType', placeholder: 'Wallet Type (e.g. USDT)', required: false },
    { name: 'network', placeholder: 'Network (e.g. TRC20)', required: false },
    { name: 'walletAddress', placeholder: 'Wallet Address', required: true },
  ],
  custom: [
    { name: 'instruction', placeholder: 'Payment instructions', required: false, multiline: true },
  ],
};

/**
 * The request of the add form. A Nigerian bank account carries the name that the look-up
 * found for exactly its bank and number, or none.
 */
export function paymentMethodRequest(
  form: PaymentMethodForm,
  accountName: string,
): PaymentMethodInput {
  const fields =
    form.type === 'nigerian_bank' ? { ...form.fields, accountName } : { ...form.fields };
  return { type: form.type, currency: form.currency, isDefault: form.isDefault, fields };
}

const separator = ' · ';

/** The list's second line: the type's own fields, then the currency in brackets. */
export function paymentMethodSummary(
  method: Pick<BusinessPaymentMethod, 'type' | 'currency' | 'fields'>,
): string {
  const field = (name: string) => firstText(method.fields?.[name]) ?? '';
  let summary: string;
  switch (method.type) {
    case 'nigerian_bank':
      summary = [field('bankName'), field('accountNumber'), field('accountName')].join(separator);
      break;
    case 'international_bank':
      summary = field('bankName') + separator + (field('iban') || field('swiftCode'));
      break;
    case 'tag_payment':
      summary = `${field('appName')} · @${field('tagName')}`;
      break;
    case 'wallet':
      summary = field('network') + separator + field('walletAddress');
      break;
    case 'custom':
      summary = field('instruction');
      break;
    default:
      summary = '';
  }
  return `${summary} (${method.currency ?? ''})`;
}
