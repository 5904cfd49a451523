import { branchId, branchStatus } from './branch';
import { readBrandColors } from './business-profile';
import { isCategoryActive } from './category';
import { isDebtOverdue } from './debt';
import { listIn, readList, readMeta } from './list-response';
import { unwrapData } from './readers';
import {
  paymentMethodLabel,
  saleBranchName,
  saleCashierName,
  saleInvoiceNo,
  saleItemAmount,
  saleItemCategory,
  saleItemName,
  saleItemQuantity,
  saleStatus,
  saleTotal,
} from './sale';

describe('list answers', () => {
  const onePage = { page: 1, limit: 25, total: 0, lastPage: 1 };
  it.each([
    [
      'a ListResponse',
      { data: [1, 2], meta: { page: 2, limit: 2, total: 9, lastPage: 5 } },
      [1, 2],
      { page: 2, limit: 2, total: 9, lastPage: 5 },
    ],
    ['a bare list', [1, 2], [1, 2], onePage],
    ['data without meta', { data: [3] }, [3], onePage],
    ['no list at all', { message: 'ok' }, undefined, onePage],
    ['data that is no list', { data: { _id: 'x' } }, undefined, onePage],
  ])('read %s', (_case, body, records, meta) => {
    expect(listIn(body)).toEqual(records);
    expect(readList(body)).toEqual(records ?? []);
    expect(readMeta(body, 25)).toEqual(meta);
  });

  it('unwrap a body whose data holds the record, and pass a bare body as it is', () => {
    expect(unwrapData({ data: { _id: 's1' } })).toEqual({ _id: 's1' });
    expect(unwrapData({ _id: 's1' })).toEqual({ _id: 's1' });
  });
});

describe('sale readers', () => {
  it.each([
    ['a populated branch', { branchId: { _id: 'b1', branchName: 'Yaba' } }, 'Yaba'],
    ['a branch id', { branchId: 'b1' }, 'b1'],
    ['no branch', {}, undefined],
  ])('name the branch of a sale with %s', (_case, sale, name) => {
    expect(saleBranchName(sale)).toBe(name);
  });

  it.each([
    ['a populated cashier', { cashierId: { name: 'Bola' }, salesperson: 'Old' }, 'Bola'],
    ['a cashier id and a salesperson', { cashierId: 'u1', salesperson: 'Bola' }, 'u1'],
    ['only a salesperson', { salesperson: 'Bola' }, 'Bola'],
  ])('name the cashier of a sale with %s', (_case, sale, name) => {
    expect(saleCashierName(sale)).toBe(name);
  });

  it.each([
    ['its own name', { itemId: { _id: 'i1', name: 'Populated' }, name: 'At sale' }, 'At sale'],
    ['the populated item', { itemId: { _id: 'i1', name: 'Populated' } }, 'Populated'],
    ['neither', { itemId: 'i1' }, 'Item'],
  ])('name a sale line by %s', (_case, line, name) => {
    expect(saleItemName(line)).toBe(name);
  });

  it.each([
    [{ quantity: 2.25, qty: 9 }, 2.25],
    [{ qty: 3 }, 3],
    [{}, 1],
  ])('read the quantity of %j as %d', (line, quantity) => {
    expect(saleItemQuantity(line)).toBe(quantity);
  });

  it('work out a line amount from the price, quantity and discount without float noise', () => {
    expect(saleItemAmount({ itemId: 'i', sellingPrice: 0.1, quantity: 3, discount: 0 })).toBe(0.3);
    expect(saleItemAmount({ itemId: 'i', price: 500, qty: 2, discount: 150 })).toBe(850);
    expect(saleItemAmount({ itemId: 'i', sellingPrice: 400 })).toBe(400);
  });

  it('fall back on other names of the same values', () => {
    expect(saleInvoiceNo({ _id: 's1' })).toBe('s1');
    expect(saleInvoiceNo({ _id: 's1', invoiceNo: 'INV-7' })).toBe('INV-7');
    expect(saleStatus({ status: '' })).toBe('Completed');
    expect(saleTotal({ subtotal: 900 })).toBe(900);
    expect(saleTotal({ total: 800, subtotal: 900 })).toBe(800);
    expect(saleItemCategory({ itemId: 'i', category: { _id: 'c', name: 'Drinks' } })).toBe(
      'Drinks',
    );
    expect(saleItemCategory({ itemId: 'i', category: 'Drinks' })).toBe('Drinks');
    expect(paymentMethodLabel('family_wallet')).toBe('Family Wallet');
    expect(paymentMethodLabel('crypto')).toBe('crypto');
  });
});

describe('other records', () => {
  it.each([
    [{ isActive: true }, true],
    [{}, true],
    [{ isActive: false }, false],
  ])('read category %j as active: %s', (category, active) => {
    expect(isCategoryActive(category)).toBe(active);
  });

  it.each([
    ['two colours', ['#111111', '#222222']],
    ['a colour that is no hex colour', ['#111111', '#222222', 'blue']],
    ['no colours', undefined],
  ])('read brand colours with %s as the defaults', (_case, brandColors) => {
    expect(readBrandColors({ brandColors })).toEqual(['#1950A0', '#1E40AF', '#3B82F6']);
  });

  it('keep three well-formed brand colours', () => {
    const colours = ['#111111', '#abcdef', '#ABCDEF'];
    expect(readBrandColors({ brandColors: colours })).toEqual(colours);
  });

  it('read a branch status and id with their fallbacks', () => {
    expect(branchStatus({})).toBe('active');
    expect(branchStatus({ status: 'suspended' })).toBe('suspended');
    expect(branchId({ id: 'b2' })).toBe('b2');
    expect(branchId({ _id: 'b1', id: 'b2' })).toBe('b1');
  });

  it('count an unpaid debt past its due date as overdue', () => {
    const today = new Date(2026, 2, 10);
    expect(isDebtOverdue({ status: 'UNPAID', dueDate: '2026-03-09' }, today)).toBe(true);
    expect(isDebtOverdue({ status: 'PARTIALLY_PAID', dueDate: '2026-03-10' }, today)).toBe(false);
    expect(isDebtOverdue({ status: 'PAID', dueDate: '2026-01-01' }, today)).toBe(false);
  });
});
