import { quantityLabel } from '../../core/counter/cart';
import { nairaText, readAmount } from '../../core/money/money';
import { fashionCacheKeys } from '../../core/offline/query-keys';
import { recordId } from '../../core/records/readers';
import { capitalised } from '../../shell/format/display-text';
import { FashionStrips } from '../FashionStrips';
import { StockFilters, useStockFilter, type StockFilter } from '../StockFilters';
import { FashionApi } from '../api/fashion-api';
import { type FashionInventoryItem } from '../api/fashion-records';
import { listNote, useFashionList } from '../use-fashion-list';
import '../fashion.css';

/** At or below this many units a stock line is drawn in red. */
export const lowStockLevel = 5;

const fetchStock = (filter: StockFilter['filter']) => FashionApi.getInventory(filter);

/** The fashion stock and materials with their quantities and prices; read only. */
export function FashionStockPage() {
  const stockFilter = useStockFilter();
  const stock = useFashionList<FashionInventoryItem, StockFilter['filter']>({
    cacheKey: fashionCacheKeys.inventoryList,
    failureLine: 'Failed to fetch online fashion inventory, using cache:',
    filter: stockFilter.filter,
    fetch: fetchStock,
  });

  const note = listNote(stock, 'Loading stock...', 'No fashion inventory items found');

  return (
    <div className="fashion-page fashion-fill">
      <FashionStrips list={stock} offlineMessage="Offline — showing cached fashion stock." />
      <StockFilters
        stock={stockFilter}
        placeholder="Search items by name, barcode, SKU..."
        allLabel="All Categories"
        heading={<h1 className="fashion-heading">Fashion Stock &amp; Materials</h1>}
      />
      <div className="fashion-scroll fashion-panel fashion-table-panel">
        <table className="data-table" aria-busy={stock.loading}>
          <thead>
            <tr>
              <th>Name</th>
              <th className="fashion-stock-category">Category</th>
              <th className="fashion-stock-quantity">Quantity</th>
              <th className="fashion-stock-price">Buying Price</th>
              <th className="fashion-stock-price">Selling Price</th>
            </tr>
          </thead>
          <tbody>
            {note !== null ? (
              <tr>
                <td colSpan={5} className="fashion-note">
                  {note}
                </td>
              </tr>
            ) : (
              stock.rows.map((item, index) => {
                const quantity = readAmount(item.quantity);
                return (
                  <tr key={recordId(item) ?? index}>
                    <td>
                      <strong>{item.name}</strong>
                    </td>
                    <td>{capitalised(String(item.category ?? ''))}</td>
                    <td className={quantity <= lowStockLevel ? 'fashion-low' : undefined}>
                      {quantityLabel(quantity)} {item.unit}
                    </td>
                    <td>{nairaText(item.buyingPrice)}</td>
                    <td className="fashion-primary">{nairaText(item.sellingPrice)}</td>
                  </tr>
                );
              })
            )}
          </tbody>
        </table>
      </div>
    </div>
  );
}
