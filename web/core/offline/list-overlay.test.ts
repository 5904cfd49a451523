import { overlayRows } from './list-overlay';
import { mutationDescriptors } from './mutation-descriptors';
import type { MutationDescriptor } from './mutation-descriptors';
import type { QueuedMutation } from './mutation-queue';

function queued(...descriptors: MutationDescriptor[]): QueuedMutation[] {
  return descriptors.map((d, i) => ({ ...d, localId: `m${i}`, createdAt: '2025-01-01T00:00:00Z' }));
}

const rows = [
  { _id: 'a', name: 'Rice', quantityInPiece: 10, totalQuantity: 10 },
  { _id: 'b', name: 'Beans', quantityInPiece: 5, totalQuantity: 5 },
];

const debts = [
  {
    _id: 'd1',
    type: 'RECEIVABLE',
    remainingAmount: 100,
    paidAmount: 0,
    amount: 100,
    status: 'UNPAID',
  },
  {
    _id: 'c1',
    type: 'PAYABLE',
    remainingAmount: 300,
    paidAmount: 0,
    amount: 300,
    status: 'UNPAID',
  },
];

describe('overlayRows', () => {
  it('shows the rows as they are when nothing of the list waits', () => {
    const other = queued(mutationDescriptors.expenses.delete({ _id: 'a' }));
    expect(overlayRows('inventory', rows, other)).toEqual(rows);
  });

  it('shows the later of two queued updates of one stock item', () => {
    const shown = overlayRows(
      'inventory',
      rows,
      queued(
        mutationDescriptors.inventory.update(rows[0]!, { name: 'Rice 1' }),
        mutationDescriptors.inventory.adjustStock(rows[0]!, {}, 99),
      ),
    );
    expect(shown[0]).toEqual({
      _id: 'a',
      name: 'Rice',
      quantityInCarton: 0,
      quantityInRoll: 0,
      quantityInPack: 0,
      quantityInPiece: 99,
      totalQuantity: 99,
      _pendingSync: true,
    });
    expect(shown[1]).toEqual(rows[1]);
  });

  it('hides a row with a queued deletion even when an update for it also waits', () => {
    const shown = overlayRows(
      'inventory',
      rows,
      queued(
        mutationDescriptors.inventory.update(rows[0]!, { name: 'Rice 1' }),
        mutationDescriptors.inventory.delete(rows[0]!),
      ),
    );
    expect(shown.map((row) => row._id)).toEqual(['b']);
  });

  it('puts queued creations first, in queue order, marked as pending', () => {
    const shown = overlayRows(
      'expenses',
      [{ _id: 'e1', title: 'Fuel' }],
      queued(
        mutationDescriptors.expenses.create({ title: 'First' }, 1),
        mutationDescriptors.expenses.create({ title: 'Second' }, 2),
      ),
    );
    expect(shown.map((row) => [row.title, row._pendingSync])).toEqual([
      ['First', true],
      ['Second', true],
      ['Fuel', undefined],
    ]);
  });

  it('shows the queued changes of a record that was itself created offline', () => {
    const rice = mutationDescriptors.inventory.create({ name: 'Rice' }, 7);
    const beans = mutationDescriptors.inventory.create({ name: 'Beans' }, 7);
    const riceRow = { _id: rice.displaySnapshot._id as string, name: 'Rice' };
    const beansRow = { _id: beans.displaySnapshot._id as string, name: 'Beans' };
    const shown = overlayRows(
      'inventory',
      rows,
      queued(
        rice,
        beans,
        mutationDescriptors.inventory.adjustStock(riceRow, {}, 12),
        mutationDescriptors.inventory.delete(beansRow),
      ),
    );
    expect(shown.map((row) => [row.name, row.totalQuantity, row._pendingSync])).toEqual([
      ['Rice', 12, true],
      ['Rice', 10, undefined],
      ['Beans', 5, undefined],
    ]);
  });

  it('applies only deletions to the sales history', () => {
    const sales = [{ _id: 's1' }, { _id: 's2' }];
    expect(
      overlayRows('sales', sales, queued(mutationDescriptors.sales.delete(sales[0]!))),
    ).toEqual([{ _id: 's2' }]);
  });

  it.each([
    { list: 'debtors' as const, shown: ['d1'], changed: 'd1' },
    { list: 'creditors' as const, shown: ['c1'], changed: 'c1' },
  ])('keeps the other side’s changes out of the $list', ({ list, shown, changed }) => {
    const waiting = queued(
      mutationDescriptors.debtors.repay(debts[0]!, 'RECEIVABLE', {
        amount: 40,
        date: '2025-01-01',
      }),
      mutationDescriptors.debtors.repay(debts[1]!, 'PAYABLE', { amount: 40, date: '2025-01-01' }),
      mutationDescriptors.debtors.create({ type: 'PAYABLE', partyName: 'Mill', amount: 5 }, 1),
    );
    const listRows = debts.filter(
      (debt) => debt.type === (list === 'debtors' ? 'RECEIVABLE' : 'PAYABLE'),
    );
    const result = overlayRows(list, listRows, waiting);
    expect(result.filter((row) => !row._id.startsWith('offline-')).map((row) => row._id)).toEqual(
      shown,
    );
    expect(result.find((row) => row._id === changed)).toMatchObject({
      paidAmount: 40,
      _pendingSync: true,
    });
    expect(result.some((row) => (row as { partyName?: string }).partyName === 'Mill')).toBe(
      list === 'creditors',
    );
  });

  it('applies a debt change without a type to the list that shows the row', () => {
    const change = queued(mutationDescriptors.debtors.delete(debts[0]!, 'RECEIVABLE'));
    delete change[0]!.displaySnapshot.type;
    expect(overlayRows('debtors', [debts[0]!], change)).toEqual([]);
  });
});
