import {
  emptyPaymentMethodForm,
  paymentMethodRequest,
  paymentMethodSummary,
} from './payment-method-form';

describe('paymentMethodSummary', () => {
  it.each([
    [
      'nigerian_bank',
      { bankName: 'Zenith Bank', accountNumber: '0123456789', accountName: 'ADA OBI' },
      'Zenith Bank · 0123456789 · ADA OBI (NGN)',
    ],
    [
      'international_bank',
      { bankName: 'Barclays', iban: 'GB29', swiftCode: 'BARC' },
      'Barclays · GB29 (NGN)',
    ],
    [
      'international_bank',
      { bankName: 'Barclays', iban: '', swiftCode: 'BARC' },
      'Barclays · BARC (NGN)',
    ],
    ['international_bank', { bankName: 'Barclays' }, 'Barclays ·  (NGN)'],
    ['tag_payment', { appName: 'Opay', tagName: 'adastores' }, 'Opay · @adastores (NGN)'],
    ['wallet', { walletType: 'USDT', network: 'TRC20', walletAddress: 'T9x' }, 'TRC20 · T9x (NGN)'],
    ['custom', { instruction: 'Pay at the till' }, 'Pay at the till (NGN)'],
    ['nigerian_bank', {}, ' ·  ·  (NGN)'],
  ])('%s with %j', (type, fields, summary) => {
    expect(paymentMethodSummary({ type, currency: 'NGN', fields })).toBe(summary);
  });

  it('prints a method without fields or currency as empty text', () => {
    expect(paymentMethodSummary({ type: 'custom' })).toBe(' ()');
  });
});

describe('paymentMethodRequest', () => {
  it('sends a Nigerian bank account with the name looked up for it, even an empty one', () => {
    const form = {
      ...emptyPaymentMethodForm,
      fields: { bankCode: '057', bankName: 'Zenith Bank', accountNumber: '0123456789' },
    };
    expect(paymentMethodRequest(form, '').fields).toEqual({ ...form.fields, accountName: '' });
    expect(paymentMethodRequest(form, 'ADA OBI')).toEqual({
      type: 'nigerian_bank',
      currency: 'NGN',
      isDefault: false,
      fields: { ...form.fields, accountName: 'ADA OBI' },
    });
  });

  it('sends the other types with exactly the fields the form holds', () => {
    const form = {
      ...emptyPaymentMethodForm,
      type: 'wallet' as const,
      fields: { walletAddress: 'T9x' },
    };
    expect(paymentMethodRequest(form, 'IGNORED').fields).toEqual({ walletAddress: 'T9x' });
  });
});
