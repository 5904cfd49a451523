import { mutationDescriptors, queuedOperations } from './mutation-descriptors';

const item = { _id: 'i1', name: 'Rice', quantityInPiece: 10, totalQuantity: 10 };
const noUnits = { quantityInCarton: 0, quantityInRoll: 0, quantityInPack: 0 };
const expense = { _id: 'e1', title: 'Fuel', amount: 100 };
const debt = {
  _id: 'd1',
  amount: 1000,
  paidAmount: 200,
  remainingAmount: 800,
  status: 'PARTIALLY_PAID',
};
const entry = (amount: number) => ({ amount, date: '2025-03-01' });

describe('mutationDescriptors', () => {
  it.each([
    {
      op: 'sales delete',
      made: mutationDescriptors.sales.delete({ _id: 's1', invoiceNo: 'INV-1' }),
      wire: ['DELETE', '/sales/s1', 's1'],
      snapshot: { _id: 's1', invoiceNo: 'INV-1' },
    },
    {
      op: 'inventory create',
      made: mutationDescriptors.inventory.create({ name: 'Beans' }, 42),
      wire: ['POST', '/inventory', undefined],
      snapshot: { name: 'Beans', _id: expect.stringMatching(/^offline-item-42-[0-9a-z]{14}$/) },
    },
    {
      op: 'inventory update',
      made: mutationDescriptors.inventory.update(item, { name: 'Rice 2' }),
      wire: ['PATCH', '/inventory/i1', 'i1'],
      snapshot: { ...item, ...noUnits, name: 'Rice 2' },
    },
    {
      op: 'inventory delete',
      made: mutationDescriptors.inventory.delete(item),
      wire: ['DELETE', '/inventory/i1', 'i1'],
      snapshot: item,
    },
    {
      op: 'inventory adjustStock',
      made: mutationDescriptors.inventory.adjustStock(item, { quantity: 4 }, 14),
      wire: ['POST', '/inventory/i1/adjust-stock', 'i1'],
      snapshot: { ...item, ...noUnits, quantityInPiece: 14, totalQuantity: 14 },
    },
    {
      op: 'expenses create',
      made: mutationDescriptors.expenses.create({ title: 'Diesel' }, 7),
      wire: ['POST', '/expenses', undefined],
      snapshot: { title: 'Diesel', _id: expect.stringMatching(/^offline-expense-7-[0-9a-z]{14}$/) },
    },
    {
      op: 'expenses update',
      made: mutationDescriptors.expenses.update(expense, { amount: 150 }),
      wire: ['PATCH', '/expenses/e1', 'e1'],
      snapshot: { ...expense, amount: 150 },
    },
    {
      op: 'expenses delete',
      made: mutationDescriptors.expenses.delete(expense),
      wire: ['DELETE', '/expenses/e1', 'e1'],
      snapshot: expense,
    },
    {
      op: 'debtors create',
      made: mutationDescriptors.debtors.create(
        { type: 'PAYABLE', partyName: 'Mill', amount: 500 },
        9,
      ),
      wire: ['POST', '/debts', undefined],
      snapshot: {
        type: 'PAYABLE',
        partyName: 'Mill',
        amount: 500,
        _id: expect.stringMatching(/^offline-debt-9-[0-9a-z]{14}$/),
        paidAmount: 0,
        remainingAmount: 500,
        status: 'UNPAID',
      },
    },
    {
      op: 'debtors repay (part)',
      made: mutationDescriptors.debtors.repay(debt, 'RECEIVABLE', entry(300)),
      wire: ['PATCH', '/debts/d1/repay', 'd1'],
      snapshot: {
        ...debt,
        type: 'RECEIVABLE',
        paidAmount: 500,
        remainingAmount: 500,
        status: 'PARTIALLY_PAID',
      },
    },
    {
      op: 'debtors repay (more than owed)',
      made: mutationDescriptors.debtors.repay(debt, 'RECEIVABLE', entry(900)),
      wire: ['PATCH', '/debts/d1/repay', 'd1'],
      snapshot: {
        ...debt,
        type: 'RECEIVABLE',
        paidAmount: 1100,
        remainingAmount: 0,
        status: 'PAID',
      },
    },
    {
      op: 'debtors addDebt (paid debt)',
      made: mutationDescriptors.debtors.addDebt(
        { ...debt, remainingAmount: 0, status: 'PAID' },
        'PAYABLE',
        entry(50),
      ),
      wire: ['PATCH', '/debts/d1/add-debt', 'd1'],
      snapshot: {
        ...debt,
        type: 'PAYABLE',
        amount: 1050,
        remainingAmount: 50,
        status: 'PARTIALLY_PAID',
      },
    },
    {
      op: 'debtors addDebt (unpaid debt)',
      made: mutationDescriptors.debtors.addDebt(
        { ...debt, status: 'UNPAID' },
        'RECEIVABLE',
        entry(0.1),
      ),
      wire: ['PATCH', '/debts/d1/add-debt', 'd1'],
      snapshot: {
        ...debt,
        type: 'RECEIVABLE',
        amount: 1000.1,
        remainingAmount: 800.1,
        status: 'UNPAID',
      },
    },
    {
      op: 'debtors delete',
      made: mutationDescriptors.debtors.delete(debt, 'PAYABLE'),
      wire: ['DELETE', '/debts/d1', 'd1'],
      snapshot: { ...debt, type: 'PAYABLE' },
    },
    {
      op: 'fashion create_sale',
      made: mutationDescriptors.fashion.create_sale({ total: 20 }, 3),
      wire: ['POST', '/fashion/sales', undefined],
      snapshot: { total: 20, transactionNo: 'OFF-3' },
    },
    {
      op: 'fashion update_order_status',
      made: mutationDescriptors.fashion.update_order_status('o1', 'READY'),
      wire: ['PATCH', '/fashion/orders/o1/status', undefined],
      snapshot: { orderId: 'o1', status: 'READY' },
    },
  ])('$op', ({ made, wire, snapshot }) => {
    expect([made.method, made.path, made.entityId]).toEqual(wire);
    expect(made.displaySnapshot).toEqual(snapshot);
  });

  it('never gives two records created in one millisecond the same placeholder id', () => {
    const ids = new Set(
      Array.from(
        { length: 50 },
        () => mutationDescriptors.inventory.create({}, 5).displaySnapshot._id,
      ),
    );
    expect(ids.size).toBe(50);
  });

  it('covers the fourteen queued operations', () => {
    expect(queuedOperations).toHaveLength(14);
  });

  it('encodes an id so that it cannot change the path', () => {
    expect(mutationDescriptors.inventory.delete({ _id: '../users' }).path).toBe(
      '/inventory/..%2Fusers',
    );
    expect(() => mutationDescriptors.expenses.delete({ _id: '..' })).toThrow();
  });
});
