import { useEffect, useState } from 'react';

import { InventoryApi } from '../../core/domain/inventory-api';
import { nairaText } from '../../core/money/money';
import { readList } from '../../core/records/list-response';
import { isRecord, unwrapData } from '../../core/records/readers';
import { toast } from '../../core/toast/toast-store';
import { useWorkspaceStore } from '../../core/workspace/workspace-store';
import { capitalised, dateTimeText } from '../../shell/format/display-text';
import { DetailHeader } from '../../shell/widgets/DetailHeader';
import { stockStatus, stockStatusBadge } from '../stock/stock-status';
import { DataTable, FigureCards } from '../stock-widgets';

import {
  identityParts,
  itemUnitRows,
  type ItemDetails,
  type StockAdjustmentRecord,
} from './item-detail';

export interface ItemDetailPageProps {
  itemId: string;
  itemName: string;
}

/** One item's stock figures, units and prices, and the log of its stock adjustments. */
export function ItemDetailPage({ itemId, itemName }: ItemDetailPageProps) {
  const openTab = useWorkspaceStore((state) => state.openTab);
  const [item, setItem] = useState<ItemDetails | null>(null);
  const [history, setHistory] = useState<StockAdjustmentRecord[]>([]);
  // The id whose load has ended, well or badly; a new id is loading until its own has.
  const [settledId, setSettledId] = useState<string | null>(null);
  const loading = Boolean(itemId) && settledId !== itemId;

  useEffect(() => {
    if (!itemId) return;
    let live = true;
    Promise.all([InventoryApi.getItemDetails(itemId), InventoryApi.getItemHistory(itemId)])
      .then(([details, log]) => {
        if (!live) return;
        setItem(unwrapData<ItemDetails>(details));
        setHistory(readList<StockAdjustmentRecord>(log));
      })
      .catch((error: unknown) => {
        console.error('Failed to load item details', error);
        if (live) toast.error('Failed to load item details.');
      })
      .finally(() => live && setSettledId(itemId));
    return () => {
      live = false;
    };
  }, [itemId]);

  if (loading) return <p className="list-note">Loading item…</p>;
  if (!item) return <p className="list-note">Item not found.</p>;

  const stats = item.stats ?? {};
  return (
    <div className="page item-detail">
      <DetailHeader
        title={item.name || itemName}
        badge={stockStatusBadge(stockStatus(item.totalQuantity))}
        onBack={() => openTab('inventory_main')}
      />
      <p className="item-detail-identity">
        {identityParts(item).map((part) => (
          <span key={part}>{part}</span>
        ))}
      </p>

      <FigureCards
        cards={[
          { label: 'Total Stock', value: item.totalQuantity ?? 0 },
          { label: 'Total Adjustments', value: stats.totalAdjustments ?? 0 },
          { label: 'Total Increased', value: stats.totalIncreased ?? 0, tone: 'success' },
          { label: 'Total Decreased', value: stats.totalDecreased ?? 0, tone: 'danger' },
        ]}
      />

      <section className="dashboard-panel item-detail-panel" aria-label="Packaging & Pricing">
        <h2 className="panel-title">Packaging &amp; Pricing</h2>
        <DataTable
          rows={itemUnitRows(item)}
          rowKey={(row) => row.unit}
          columns={[
            { header: 'Unit', cell: (row) => row.unit },
            { header: 'Quantity', cell: (row) => row.quantity },
            { header: 'Buy Price', cell: (row) => nairaText(row.buyingPrice) },
            { header: 'Sell Price', cell: (row) => nairaText(row.sellingPrice) },
          ]}
        />
      </section>

      <section className="dashboard-panel item-detail-panel" aria-label="Stock Adjustment History">
        <h2 className="panel-title">Stock Adjustment History</h2>
        {history.length === 0 ? (
          <p className="list-note">No adjustments recorded for this item.</p>
        ) : (
          <DataTable
            rows={history}
            rowKey={(entry) => entry._id}
            columns={[
              {
                header: 'Date',
                cell: (entry) => dateTimeText(entry.createdAt),
              },
              { header: 'Type', cell: (entry) => capitalised(entry.adjustmentType) },
              { header: 'Previous', cell: (entry) => entry.previousQuantity ?? 0 },
              { header: 'Updated', cell: (entry) => <strong>{entry.updatedQuantity ?? 0}</strong> },
              {
                header: 'Reason',
                cell: (entry) =>
                  entry.notes ? `${entry.reason ?? ''} — ${entry.notes}` : entry.reason,
              },
              {
                header: 'By',
                cell: (entry) => (isRecord(entry.updatedBy) && entry.updatedBy.name) || '—',
              },
            ]}
          />
        )}
      </section>
    </div>
  );
}
