import { create } from 'zustand';

import { saleTotals as serviceTotals } from '../../../e2e/service/sales';
import { cartTotals, quantityTooLarge, type CartLine } from '../../core/counter/cart';
import type { PaymentMode } from '../../core/counter/payment-mode';
import {
  createOfflineSalesQueueState,
  pendingSaleTotal,
} from '../../core/offline/offline-sales-queue';
import type { Customer } from '../../core/records/customer';
import { saleItemAmount } from '../../core/records/sale';
import { noAnswerError } from '../../test/answers';
import { readReceipt } from '../receipt/receipt-data';

import {
  balanceOwed,
  buildSaleRequest,
  checkoutMessages,
  checkoutRefusal,
  saleDisplayLines,
  totalTooLargeMessage,
  type CheckoutInput,
} from './payment-checks';

const line = (sellingPrice: number, quantity = 1, discount = 0, name = 'Rice'): CartLine => ({
  key: `${name}-piece`,
  itemId: `${name}-id`,
  name,
  packageType: 'piece',
  sellingPrice,
  quantity,
  discount,
  availableQty: 0,
});

const ada: Customer = { _id: 'c-ada', name: 'Ada Obi', phone: '08030000001', email: 'ada@x.ng' };

const counter = (fields: Partial<CheckoutInput> = {}): CheckoutInput => ({
  cart: [line(1000)],
  branchId: 'b1',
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
  ...fields,
});

describe('checkout checks', () => {
  it.each<[string, Partial<CheckoutInput>, string | null]>([
    ['passes a plain cash sale', {}, null],
    ['refuses a sale without a branch', { branchId: null }, checkoutMessages.noBranch],
    [
      'refuses a negative whole-sale discount',
      { globalDiscount: '-50' },
      checkoutMessages.negativeDiscount,
    ],
    [
      'refuses a discount that reads as Infinity',
      { globalDiscount: '1e308' },
      'Type the discount in digits, such as 1,500.50.',
    ],
    [
      'takes a discount typed with grouped thousands',
      { cart: [line(5000)], globalDiscount: '1,000', paymentMode: 'SPLIT', splitCash: '4,000' },
      null,
    ],
    [
      'refuses a quantity still typed past the largest count',
      { typedQuantities: { 'Rice-piece': '99999999999999999999' } },
      quantityTooLarge,
    ],
    [
      'refuses a sale whose lines come to more than the largest amount',
      { cart: [line(1_000_000_000, 1001)] },
      totalTooLargeMessage,
    ],
    [
      'refuses a split part past the largest amount',
      { paymentMode: 'SPLIT', splitCash: '99999999999999999999', splitBank: 0 },
      'The cash amount cannot be above ₦1,000,000,000,000.',
    ],
    [
      'refuses a negative line discount',
      { cart: [line(1000, 1, -10, 'Beans')] },
      'The discount on Beans cannot be negative.',
    ],
    [
      'refuses a debt sale with a typed name but no phone',
      { paymentMode: 'DEBT', customerName: 'Ada' },
      checkoutMessages.customerRequired,
    ],
    [
      'refuses a debt sale whose typed name is only blanks',
      { paymentMode: 'DEBT', customerName: '  ', customerPhone: '0803' },
      checkoutMessages.customerRequired,
    ],
    [
      'passes a debt sale for a picked customer',
      { paymentMode: 'DEBT', selectedCustomer: ada },
      null,
    ],
    [
      'passes a debt sale for a typed name and phone in either mode',
      { paymentMode: 'DEBT', customerMode: 'existing', customerName: 'Ada', customerPhone: '0803' },
      null,
    ],
    [
      'refuses a partial payment of nothing',
      { paymentMode: 'PARTIAL', selectedCustomer: ada, amountReceived: '' },
      checkoutMessages.amountReceived,
    ],
    [
      'refuses a partial payment of the whole total',
      { paymentMode: 'PARTIAL', selectedCustomer: ada, amountReceived: 1000 },
      checkoutMessages.amountReceived,
    ],
    [
      'passes a partial payment below the total',
      { paymentMode: 'PARTIAL', selectedCustomer: ada, amountReceived: '999.99' },
      null,
    ],
    [
      'always refuses a partial payment when the discount makes the total 0',
      { paymentMode: 'PARTIAL', selectedCustomer: ada, globalDiscount: 1500, amountReceived: 1 },
      checkoutMessages.amountReceived,
    ],
    [
      'passes a split that rounds to the total in whole naira',
      { cart: [line(1000.4)], paymentMode: 'SPLIT', splitCash: 600, splitBank: 400 },
      null,
    ],
    [
      'refuses a split a naira short, naming both amounts',
      { cart: [line(1000.4)], paymentMode: 'SPLIT', splitCash: 600, splitBank: 399 },
      'Split amounts (₦999) must add up to the total (₦1,000.4).',
    ],
    [
      'rounds halves up on both sides of the split check',
      { cart: [line(1000.5)], paymentMode: 'SPLIT', splitCash: '500.25', splitBank: '500.25' },
      null,
    ],
    [
      'adds typed split amounts without float noise',
      { cart: [line(0.3)], paymentMode: 'SPLIT', splitCash: '0.1', splitBank: '0.2' },
      null,
    ],
    [
      'refuses a negative part of a split',
      { paymentMode: 'SPLIT', splitCash: -500, splitBank: 1500 },
      checkoutMessages.negativeSplit,
    ],
  ])('%s', (_name, fields, refusal) => {
    expect(checkoutRefusal(counter(fields))).toBe(refusal);
  });

  it('announces the balance owed of a partial payment, never below 0', () => {
    expect(balanceOwed(1200, '500')).toBe(700);
    expect(balanceOwed(1200, 1500)).toBe(0);
    expect(balanceOwed(0.3, 0.1)).toBe(0.2);
  });
});

describe('the sale request', () => {
  it.each<[PaymentMode, string]>([
    ['CASH', 'cash'],
    ['BANK', 'bank'],
    ['SPLIT', 'bank'],
    ['PARTIAL', 'partial'],
    ['DEBT', 'debt'],
  ])('sends %s as the payment method %s', (mode, wire) => {
    const request = buildSaleRequest({ ...counter({ paymentMode: mode }), branchId: 'b1' });
    expect(request.paymentMethod).toBe(wire);
    expect(request.isSplitPayment).toBe(mode === 'SPLIT');
    expect('splitPayment' in request).toBe(mode === 'SPLIT');
    expect('amountPaid' in request).toBe(mode === 'PARTIAL');
  });

  it('sends a walk-in sale with nothing typed as the walk-in customer', () => {
    expect(buildSaleRequest({ ...counter(), branchId: 'b1' })).toEqual({
      items: [
        { itemId: 'Rice-id', quantity: 1, packageType: 'piece', sellingPrice: 1000, discount: 0 },
      ],
      paymentMethod: 'cash',
      isSplitPayment: false,
      branchId: 'b1',
      customerName: 'Walk-in Customer',
      customerPhone: '',
      customerEmail: '',
      globalDiscount: 0,
      customerType: 'NORMAL',
      saveAsCustomer: false,
    });
  });

  it('sends a picked customer by id and never asks to save it again', () => {
    const request = buildSaleRequest({
      ...counter({ selectedCustomer: ada, customerName: 'Typed', saveAsCustomer: true }),
      branchId: 'b1',
    });
    expect(request).toMatchObject({
      customerId: 'c-ada',
      customerName: 'Ada Obi',
      customerPhone: '08030000001',
      customerEmail: 'ada@x.ng',
      saveAsCustomer: false,
    });
  });

  it('sends typed amounts as numbers to the kobo', () => {
    const split = buildSaleRequest({
      ...counter({
        paymentMode: 'SPLIT',
        splitCash: '600.004',
        splitBank: '400',
        globalDiscount: '10.5',
      }),
      branchId: 'b1',
    });
    expect(split.splitPayment).toEqual({ cash: 600, bank: 400 });
    expect(split.globalDiscount).toBe(10.5);
    const partial = buildSaleRequest({
      ...counter({ paymentMode: 'PARTIAL', amountReceived: '250' }),
      branchId: 'b1',
    });
    expect(partial.amountPaid).toBe(250);
  });

  it('gives a walk-in who is to be saved with the typed details', () => {
    const request = buildSaleRequest({
      ...counter({ customerName: ' Bola ', customerPhone: '0805', saveAsCustomer: true }),
      branchId: 'b1',
    });
    expect(request).toMatchObject({
      customerName: 'Bola',
      customerPhone: '0805',
      saveAsCustomer: true,
    });
    expect('customerId' in request).toBe(false);
  });
});

describe("a sale's total", () => {
  it.each<[string, CartLine[], number | string, number]>([
    ['half a unit at ₦1.15', [line(1.15, 0.5)], 0, 0.58],
    [
      'lines that meet at half a kobo',
      [line(0.85, 2.75, 0, 'A'), line(2.55, 0.25, 0, 'B')],
      0,
      2.98,
    ],
    [
      'a quarter unit at an odd price',
      [line(333.33, 0.75, 0, 'A'), line(19.99, 3, 0.5, 'B')],
      '0.01',
      309.46,
    ],
    [
      'seven lines and a discount',
      Array.from({ length: 7 }, (_, n) => line(19.99, 3, 0, `L${n}`)),
      0.07,
      419.72,
    ],
    ['a price finer than the kobo', [line(1.005, 3)], 0, 3.03],
    ['half-kobo line discounts', [line(10, 1, 0.005, 'A'), line(10, 1, 0.005, 'B')], 0, 19.98],
    ['a discount above the lines', [line(100, 1)], 250, 0],
  ])(
    'is the same at the counter, in the queue and at the service for %s',
    (_name, cart, discount, total) => {
      const request = buildSaleRequest({
        ...counter({ cart, globalDiscount: discount }),
        branchId: 'b1',
      });
      expect({
        counter: cartTotals(cart, discount).total,
        queued: pendingSaleTotal(request),
        service: serviceTotals(request.items, request.globalDiscount).totalAmount,
      }).toEqual({ counter: total, queued: total, service: total });
    },
  );

  it('reads a recorded line as the counter priced it', () => {
    expect(saleItemAmount({ itemId: 'i', sellingPrice: 1.15, quantity: 0.5, discount: 0 })).toBe(
      0.58,
    );
  });
});

describe('a sale kept offline', () => {
  const noAnswer = () => Promise.reject(noAnswerError());

  async function checkoutOffline(fields: Partial<CheckoutInput>) {
    const queue = create(
      createOfflineSalesQueueState({ postSale: noAnswer, now: () => 1_750_000_000_000 }),
    );
    const input = counter(fields);
    const request = buildSaleRequest({ ...input, branchId: 'b1' });
    const outcome = await queue.getState().submitSale(request, saleDisplayLines(input.cart));
    return { input, outcome, receipt: readReceipt(outcome.sale) };
  }

  it.each<[string, Partial<CheckoutInput>]>([
    [
      'two lines and a discount',
      { cart: [line(500, 2, 0, 'A'), line(300, 1, 0, 'B')], globalDiscount: 100 },
    ],
    [
      'quarter units at odd prices',
      { cart: [line(333.33, 0.75, 0, 'A'), line(19.99, 3, 0.5, 'B')], globalDiscount: '0.01' },
    ],
    ['a discount above the lines', { cart: [line(100, 1)], globalDiscount: 250 }],
    [
      'lines that meet at half a kobo',
      { cart: [line(0.85, 2.75, 0, 'A'), line(2.55, 0.25, 0, 'B')] },
    ],
  ])('charges what the counter showed for %s', async (_name, fields) => {
    const { input, outcome, receipt } = await checkoutOffline(fields);
    const shown = cartTotals(input.cart, input.globalDiscount).total;
    expect(outcome.pending).toBe(true);
    expect(outcome.sale.totalAmount).toBe(shown);
    expect(pendingSaleTotal(buildSaleRequest({ ...input, branchId: 'b1' }))).toBe(shown);
    expect(receipt.total).toBe(shown);
  });

  it('prints a sale kept offline as pending, with its names and totals', async () => {
    const { outcome, receipt } = await checkoutOffline({
      cart: [line(500, 2, 0, 'Rice'), line(300, 1, 0, 'Beans')],
      globalDiscount: 100,
    });
    expect(outcome.sale._id).toBe('PENDING-1750000000000');
    expect(receipt).toMatchObject({
      pending: true,
      receiptNo: 'PENDING-1750000000000',
      total: 1200,
      discount: 100,
      method: 'cash',
    });
    expect(receipt.lines.map((l) => [l.name, l.lineTotal])).toEqual([
      ['Rice', 1000],
      ['Beans', 300],
    ]);
  });

  it.each<[PaymentMode, string, number, number]>([
    ['PARTIAL', '500', 500, 700],
    ['DEBT', '0', 0, 1200],
  ])('shows the balance a pending %s sale still owes', async (mode, received, paid, balance) => {
    const { receipt } = await checkoutOffline({
      cart: [line(1200)],
      paymentMode: mode,
      selectedCustomer: ada,
      amountReceived: received,
    });
    expect(receipt).toMatchObject({ amountPaid: paid, balance });
  });
});
