import { useCallback, useRef, type Dispatch } from 'react';

import { sellableUnits } from '../../core/counter/sellable-units';
import { InventoryApi } from '../../core/domain/inventory-api';
import { serviceAnswerOf } from '../../core/offline/service-answer';
import type { InventoryItem } from '../../core/records/inventory-item';
import { toast } from '../../core/toast/toast-store';

import type { CounterAction } from './counter-state';
import { createSerialQueue } from './scan-queue';

export interface BarcodeScanOptions {
  dispatch: Dispatch<CounterAction>;
  /** Shows the item's units in the grid when the code leaves the unit open. */
  setSearch: (search: string) => void;
  /** Settles once the checkout on its way, if any, has its answer. */
  checkoutSettled: () => Promise<void>;
}

/**
 * The barcode field: each code scanned is looked up in scan order, an item with one sellable unit
 * goes straight into the cart, and the field has the focus again for the next code.
 */
export function useBarcodeScan({ dispatch, setSearch, checkoutSettled }: BarcodeScanOptions) {
  const barcodeRef = useRef<HTMLInputElement>(null);

  const lookUpBarcode = useCallback(
    async (code: string) => {
      try {
        const item: InventoryItem = await InventoryApi.findByBarcode(code);
        const units = sellableUnits(item);
        const [only] = units;
        if (units.length === 1 && only) {
          // A scan during a checkout joins the cart once that sale is answered.
          await checkoutSettled();
          dispatch({ type: 'addUnit', item, unit: only });
          toast.success(`Added ${item.name}`);
        } else if (units.length > 1) {
          setSearch(item.name);
          toast.info(`${item.name} has multiple units — pick one below.`);
        } else {
          toast.error(`${item.name} has no sellable price/stock configured.`);
        }
      } catch (error) {
        toast.error(
          serviceAnswerOf(error)?.status === 404
            ? `No item found for barcode "${code}".`
            : 'Barcode lookup failed.',
        );
      }
      barcodeRef.current?.focus();
    },
    [dispatch, setSearch, checkoutSettled],
  );

  const scanQueue = useRef<((code: string) => Promise<void>) | null>(null);
  const enqueueScan = (code: string) => {
    scanQueue.current ??= createSerialQueue(lookUpBarcode);
    void scanQueue.current(code);
  };

  return { barcodeRef, enqueueScan };
}
