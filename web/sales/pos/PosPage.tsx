import { useCallback, useMemo, useReducer } from 'react';

import { useAccess } from '../../core/access/use-access';
import { cartTotals } from '../../core/counter/cart';
import type { SellableUnit } from '../../core/counter/sellable-units';
import type { InventoryItem } from '../../core/records/inventory-item';
import { usePageCommand } from '../../shell/chrome/page-commands';
import { useBranches, useCategories } from '../../shell/hooks/use-lookups';
import { DraftsDialog } from '../drafts/DraftsDialog';
import { ReceiptModal } from '../receipt/ReceiptModal';

import { AddCustomerDialog, useAddCustomer } from './AddCustomerDialog';
import { CartPanel } from './CartPanel';
import { PosHeader } from './PosHeader';
import { ProductGrid } from './ProductGrid';
import { counterReducer, emptyCounter } from './counter-state';
import { counterAmount } from './payment-checks';
import { useBarcodeScan } from './use-barcode-scan';
import { useCheckout } from './use-checkout';
import { useCounterDrafts } from './use-counter-drafts';
import { useGridFilters } from './use-inventory-grid';
import { useOwnBranch } from './use-own-branch';
import { useParkAtExpiry } from './use-park-at-expiry';
import './pos.css';

/** The counter: pick or scan items, sell them in their units, take the payment, print. */
export function PosPage() {
  const { hasRole } = useAccess();
  const [counter, dispatch] = useReducer(counterReducer, emptyCounter);
  const { filters, setBranchId, setSearch, setCategory } = useGridFilters();
  const { branchId, search, category } = filters;
  useOwnBranch(setBranchId);
  // A failed lookup (toasted by the API client) leaves its list empty.
  const branches = useBranches();
  const categories = useCategories();

  const checkout = useCheckout(dispatch);
  const scan = useBarcodeScan({ dispatch, setSearch, checkoutSettled: checkout.settled });
  const drafts = useCounterDrafts({ counter, dispatch, branchId, setBranchId, checkout });
  useParkAtExpiry(counter, branchId, checkout);
  const addCustomer = useAddCustomer((customer) => dispatch({ type: 'pickCustomer', customer }));

  usePageCommand('newSale', () => {
    if (checkout.isRunning()) return false;
    dispatch({ type: 'reset' });
    return true;
  });

  const addToCart = useCallback(
    (item: InventoryItem, unit: SellableUnit) => dispatch({ type: 'addUnit', item, unit }),
    [],
  );
  const totals = useMemo(
    () => cartTotals(counter.cart, counterAmount(counter.globalDiscount, 'globalDiscount')),
    [counter.cart, counter.globalDiscount],
  );

  return (
    <div className="page pos-page">
      <PosHeader
        barcodeRef={scan.barcodeRef}
        onBarcode={scan.enqueueScan}
        search={search}
        onSearch={setSearch}
        categories={categories}
        category={category}
        onCategory={setCategory}
        branches={branches}
        branchId={branchId}
        onBranch={setBranchId}
        canChooseBranch={hasRole('BUSINESS_OWNER', 'SUPER_ADMIN')}
      />
      <div className="pos-layout">
        <ProductGrid
          filters={filters}
          reloadToken={checkout.salesMade}
          disabled={checkout.checkingOut}
          onAdd={addToCart}
        />
        <CartPanel
          counter={counter}
          totals={totals}
          draftCount={drafts.count}
          checkingOut={checkout.checkingOut}
          dispatch={dispatch}
          onNewTransaction={() => dispatch({ type: 'reset' })}
          onOpenDrafts={drafts.openDrafts}
          onAddCustomer={addCustomer.openAdd}
          onSaveDraft={drafts.parkCart}
          onCheckout={() => void checkout.sell(counter, branchId)}
        />
      </div>

      <DraftsDialog {...drafts.dialog} />
      <AddCustomerDialog dialog={addCustomer} />
      <ReceiptModal sale={checkout.receiptSale} onClose={checkout.closeReceipt} />
    </div>
  );
}
