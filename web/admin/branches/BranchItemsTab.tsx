import { InventoryApi } from '../../core/domain/inventory-api';
import { nairaText } from '../../core/money/money';
import type { InventoryItem } from '../../core/records/inventory-item';

import { BranchPagedList } from './BranchPagedList';
import { useBranchPages, type BranchPageQuery } from './use-branch-pages';

const fetchItems = (query: BranchPageQuery) => InventoryApi.getItems(query);

export function BranchItemsTab({ branchId }: { branchId: string }) {
  const items = useBranchPages<InventoryItem>(branchId, fetchItems, 'Failed to load branch items.');
  return (
    <BranchPagedList pages={items} emptyText="No items in this branch." itemLabel="items">
      <table className="data-table admin-table">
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
              <td className="admin-right">{nairaText(item.sellingPricePerPiece)}</td>
            </tr>
          ))}
        </tbody>
      </table>
    </BranchPagedList>
  );
}
