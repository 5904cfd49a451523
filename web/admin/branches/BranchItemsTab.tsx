import { InventoryApi } from '../../core/domain/inventory-api';
import type { InventoryItem } from '../../core/records/inventory-item';
import { PaginationBar } from '../../shell/widgets/PaginationBar';
import { moneyText } from '../admin-display';

import { useBranchPages, type BranchPageQuery } from './use-branch-pages';

const fetchItems = (query: BranchPageQuery) => InventoryApi.getItems(query);

export function BranchItemsTab({ branchId }: { branchId: string }) {
  const items = useBranchPages<InventoryItem>(branchId, fetchItems, 'Failed to load branch items.');

  if (items.loading) return <p className="admin-note">Loading…</p>;
  if (items.rows.length === 0) return <p className="admin-note">No items in this branch.</p>;
  return (
    <>
      <table className="data-table">
        <thead>
          <tr>
            <th>Item</th>
            <th className="admin-right">Total Stock</th>
            <th className="admin-right">Sell Price / Piece</th>
          </tr>
        </thead>
        <tbody>
          {items.rows.map((item, index) => (
            <tr key={item._id ?? index}>
              <td className="admin-strong">{item.name}</td>
              <td className="admin-right">{item.totalQuantity ?? 0}</td>
              <td className="admin-right">{moneyText(item.sellingPricePerPiece)}</td>
            </tr>
          ))}
        </tbody>
      </table>
      <div className="admin-pager">
        <PaginationBar
          meta={items.meta}
          itemsShown={items.rows.length}
          onPageChange={items.setPage}
          onLimitChange={items.setLimit}
          itemLabel="items"
        />
      </div>
    </>
  );
}
