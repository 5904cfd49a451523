import { useRef, useState } from 'react';

import { quantityLabel } from '../../core/counter/cart';
import { nairaText, readAmount } from '../../core/money/money';
import { mutationDescriptors } from '../../core/offline/mutation-descriptors';
import { useMutationQueue } from '../../core/offline/mutation-queue';
import { fashionCacheKeys } from '../../core/offline/query-keys';
import { recordId } from '../../core/records/readers';
import { FashionStrips } from '../FashionStrips';
import { StockFilters, useStockFilter, type StockFilter } from '../StockFilters';
import { FashionApi } from '../api/fashion-api';
import type { FashionInventoryItem, FashionPaymentMethod } from '../api/fashion-records';
import { reportRejection } from '../report-rejection';
import { listNote, useFashionList } from '../use-fashion-list';
import '../fashion.css';

import { FashionCartPanel } from './FashionCartPanel';
import {
  addItem,
  buildFashionSale,
  cartTotal,
  steppedQuantity,
  typedPrice,
  updateLine,
  type FashionCartLine,
} from './fashion-cart';

const fetchActiveItems = (filter: StockFilter['filter']) =>
  FashionApi.getInventory({ ...filter, status: 'active' });

/** The fashion counter: pick stock by category and name, adjust quantities and prices, pay. */
export function FashionPosPage() {
  const stockFilter = useStockFilter();
  const items = useFashionList<FashionInventoryItem, StockFilter['filter']>({
    cacheKey: fashionCacheKeys.posInventory,
    failureLine: 'Failed to fetch online fashion inventory, using offline cache:',
    filter: stockFilter.filter,
    fetch: fetchActiveItems,
  });

  const [cart, setCart] = useState<FashionCartLine[]>([]);
  const [paymentMethod, setPaymentMethod] = useState<FashionPaymentMethod>('cash');
  const [processing, setProcessing] = useState(false);
  // The button's disabled state lags a render behind a quick double click; this does not.
  const running = useRef(false);
  const total = cartTotal(cart);
  const itemsNote = listNote(items, 'Loading items...', 'No items available');

  // The cart waits for the sale on its way; a click the lock did not catch yet changes nothing.
  const changeCart = (change: (lines: FashionCartLine[]) => FashionCartLine[]) => {
    if (!running.current) setCart(change);
  };

  const pay = async () => {
    if (cart.length === 0 || running.current) return;
    running.current = true;
    setProcessing(true);
    try {
      // Sent, or queued without an answer (the queue says so itself).
      await useMutationQueue
        .getState()
        .run(mutationDescriptors.fashion.create_sale({ ...buildFashionSale(cart, paymentMethod) }));
      setCart([]);
      void items.reload();
    } catch (error) {
      reportRejection('Checkout failed: ', error);
    } finally {
      running.current = false;
      setProcessing(false);
    }
  };

  return (
    <div className="fashion-page fashion-fill">
      <FashionStrips
        list={items}
        offlineMessage="Offline — showing cached fashion inventory. Checkout sales will automatically sync when back online."
      />
      <div className="fashion-columns fashion-pos">
        <div className="fashion-column">
          <StockFilters
            stock={stockFilter}
            placeholder="Search fabrics, ready-wear, accessories..."
            allLabel="All"
          />
          <div className="fashion-scroll fashion-grid" aria-busy={items.loading || processing}>
            {itemsNote !== null ? (
              <p className="fashion-note">{itemsNote}</p>
            ) : (
              items.rows.map((item, index) => {
                const quantity = readAmount(item.quantity);
                return (
                  <button
                    key={recordId(item) ?? index}
                    type="button"
                    className="fashion-card"
                    disabled={quantity <= 0 || processing}
                    onClick={() => changeCart((lines) => addItem(lines, item))}
                  >
                    <span className="fashion-card-name" title={item.name}>
                      {item.name}
                    </span>
                    <span className="fashion-card-figures">
                      <span className="fashion-primary">{nairaText(item.sellingPrice)}</span>
                      <span
                        className={quantity <= 0 ? 'fashion-low fashion-muted' : 'fashion-muted'}
                      >
                        {quantityLabel(quantity)} {item.unit}
                      </span>
                    </span>
                  </button>
                );
              })
            )}
          </div>
        </div>
        <FashionCartPanel
          cart={cart}
          total={total}
          paymentMethod={paymentMethod}
          processing={processing}
          onStep={(id, direction) =>
            changeCart((lines) =>
              updateLine(lines, id, (line) => ({ quantity: steppedQuantity(line, direction) })),
            )
          }
          onPrice={(id, text) => {
            const price = typedPrice(text);
            if (price !== undefined)
              changeCart((lines) => updateLine(lines, id, () => ({ sellingPrice: price })));
          }}
          onRemove={(id) => changeCart((lines) => lines.filter((line) => line.inventoryId !== id))}
          onPaymentMethod={setPaymentMethod}
          onPay={() => void pay()}
        />
      </div>
    </div>
  );
}
