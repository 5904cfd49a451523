import { useMemo, useState } from 'react';

import { nairaText, readAmount } from '../../core/money/money';
import { fashionCacheKeys } from '../../core/offline/query-keys';
import { recordId } from '../../core/records/readers';
import { quantityLabel } from '../../sales/pos/cart';
import { FashionStrips } from '../FashionStrips';
import { FilterChips } from '../FilterChips';
import { SearchBox } from '../SearchBox';
import { FashionApi } from '../api/fashion-api';
import { capitalised, fashionCategories, type FashionInventoryItem } from '../api/fashion-records';
import { useFashionList } from '../use-fashion-list';
import '../fashion.css';

/** At or below this many units a stock line is drawn in red. */
export const lowStockLevel = 5;

const categoryChips = [
  { value: '', label: 'All Categories' },
  ...fashionCategories.map((value) => ({ value, label: capitalised(value) })),
];

const fetchStock = (filter: { search: string; category: string }) =>
  FashionApi.getInventory(filter);

/** The fashion stock and materials with their quantities and prices; read only. */
export function FashionStockPage() {
  const [search, setSearch] = useState('');
  const [category, setCategory] = useState('');
  const filter = useMemo(() => ({ search, category }), [search, category]);
  const stock = useFashionList<FashionInventoryItem, typeof filter>({
    cacheKey: fashionCacheKeys.inventoryList,
    failureLine: 'Failed to fetch online fashion inventory, using cache:',
    filter,
    fetch: fetchStock,
  });

  const note = (text: string) => (
    <tr>
      <td colSpan={5} className="fashion-note">
        {text}
      </td>
    </tr>
  );

  return (
    <div className="fashion-page">
      <FashionStrips list={stock} offlineMessage="Offline — showing cached fashion stock." />
      <h1 className="fashion-heading">Fashion Stock &amp; Materials</h1>
      <SearchBox
        placeholder="Search items by name, barcode, SKU..."
        value={search}
        onChange={setSearch}
      />
      <FilterChips
        label="Categories"
        options={categoryChips}
        chosen={category}
        onChoose={setCategory}
      />
      <div className="fashion-scroll fashion-panel fashion-table-panel">
        <table className="data-table" aria-busy={stock.loading}>
          <thead>
            <tr>
              <th>Name</th>
              <th>Category</th>
              <th>Quantity</th>
              <th>Buying Price</th>
              <th>Selling Price</th>
            </tr>
          </thead>
          <tbody>
            {stock.loading
              ? note('Loading stock...')
              : stock.rows.length === 0
                ? note('No fashion inventory items found')
                : stock.rows.map((item, index) => {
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
                        <td>{nairaText(readAmount(item.buyingPrice))}</td>
                        <td className="fashion-primary">
                          {nairaText(readAmount(item.sellingPrice))}
                        </td>
                      </tr>
                    );
                  })}
          </tbody>
        </table>
      </div>
    </div>
  );
}
