import {
  useCallback,
  useEffect,
  useMemo,
  useReducer,
  useRef,
  useState,
  type FormEvent,
} from 'react';

import { useAccess } from '../../core/access/use-access';
import { serviceMessage } from '../../core/api/api-client';
import { onSessionExpiry } from '../../core/auth/auth-store';
import { cartTotals } from '../../core/counter/cart';
import { sellableUnits, type SellableUnit } from '../../core/counter/sellable-units';
import { CustomersApi } from '../../core/domain/customers-api';
import { InventoryApi } from '../../core/domain/inventory-api';
import { resolveBranchId } from '../../core/domain/resolve-branch-id';
import {
  draftInMemoryMessage,
  draftNotSavedMessage,
  soldDraftKeptMessage,
  useDraftStore,
} from '../../core/drafts/draft-store';
import type { SaleDraft } from '../../core/drafts/sale-draft';
import { submitSale, type SubmitSaleResult } from '../../core/offline/offline-sales-queue';
import { serviceAnswerOf } from '../../core/offline/service-answer';
import type { Customer } from '../../core/records/customer';
import type { InventoryItem } from '../../core/records/inventory-item';
import type { Sale } from '../../core/records/sale';
import { toast } from '../../core/toast/toast-store';
import { usePageCommand } from '../../shell/chrome/page-commands';
import { useBranches, useCategories } from '../../shell/hooks/use-lookups';
import { CustomerForm } from '../../shell/widgets/CustomerForm';
import { Modal } from '../../shell/widgets/Modal';
import { emptyCustomerForm, type CustomerFormData } from '../../shell/widgets/customer-form-data';
import { DraftsDialog } from '../drafts/DraftsDialog';
import { ReceiptModal } from '../receipt/ReceiptModal';

import { CartPanel } from './CartPanel';
import { PosHeader } from './PosHeader';
import { ProductGrid } from './ProductGrid';
import { counterReducer, emptyCounter, parkedFields, type CounterState } from './counter-state';
import {
  buildSaleRequest,
  checkoutRefusal,
  counterAmount,
  saleDisplayLines,
} from './payment-checks';
import { createSerialQueue } from './scan-queue';
import { useGridFilters } from './use-inventory-grid';
import './pos.css';

/** The counter: pick or scan items, sell them in their units, take the payment, print. */
export function PosPage() {
  const { hasRole } = useAccess();
  const drafts = useDraftStore((state) => state.drafts);
  const saveDraft = useDraftStore((state) => state.saveDraft);
  const removeDraft = useDraftStore((state) => state.removeDraft);

  const [counter, dispatch] = useReducer(counterReducer, emptyCounter);
  const { filters, setBranchId, setSearch, setCategory } = useGridFilters();
  const { branchId, search, category } = filters;
  // A failed lookup (toasted by the API client) leaves its list empty.
  const branches = useBranches();
  const categories = useCategories();
  const [gridReloads, setGridReloads] = useState(0);

  const [receiptSale, setReceiptSale] = useState<Sale | null>(null);
  // One sale per cart: while a checkout is on its way the cart is locked (the state drives the
  // screen; the ref answers at once, before the next render).
  const [checkingOut, setCheckingOut] = useState(false);
  const checkoutRunning = useRef(false);
  const checkoutSettled = useRef<Promise<void>>(Promise.resolve());
  // The draft a forced sign-out parked while the checkout was on its way.
  const parkedMidCheckout = useRef<string | null>(null);
  const [draftsOpen, setDraftsOpen] = useState(false);
  const [addCustomerOpen, setAddCustomerOpen] = useState(false);
  const [customerForm, setCustomerForm] = useState<CustomerFormData>(emptyCustomerForm);
  const [savingCustomer, setSavingCustomer] = useState(false);
  const barcodeRef = useRef<HTMLInputElement>(null);
  const mounted = useRef(true);

  const latest = useRef({ counter, branchId });
  useEffect(() => {
    latest.current = { counter, branchId };
  });

  const addToCart = useCallback(
    (item: InventoryItem, unit: SellableUnit) => dispatch({ type: 'addUnit', item, unit }),
    [],
  );

  const totals = useMemo(
    () => cartTotals(counter.cart, counterAmount(counter.globalDiscount, 'globalDiscount')),
    [counter.cart, counter.globalDiscount],
  );

  useEffect(() => {
    mounted.current = true;
    let live = true;
    void resolveBranchId().then((id) => {
      if (live && id) setBranchId((chosen) => chosen || id);
    });
    return () => {
      live = false;
      mounted.current = false;
    };
  }, [setBranchId]);

  const park = useCallback(
    (state: CounterState, branch: string, inMemoryWhenFull = false) =>
      saveDraft(parkedFields(state, branch), {
        replacing: state.activeDraftId,
        inMemoryWhenFull,
      }),
    [saveDraft],
  );

  // A sign-out forced by an expired session takes the workspace away: the cart goes to the
  // drafts first, to be found there after signing in again (in this run at least, when storage
  // is full).
  useEffect(
    () =>
      onSessionExpiry(() => {
        const { counter: state, branchId: branch } = latest.current;
        if (state.cart.length === 0) return;
        const { id, stored } = park(state, branch, true);
        if (checkoutRunning.current) parkedMidCheckout.current = id;
        if (stored) toast.success('Saved as draft.');
        else toast.error(draftInMemoryMessage);
      }),
    [park],
  );

  usePageCommand('newSale', () => {
    if (checkoutRunning.current) return false;
    dispatch({ type: 'reset' });
    return true;
  });

  const lookUpBarcode = useCallback(
    async (code: string) => {
      try {
        const item: InventoryItem = await InventoryApi.findByBarcode(code);
        const units = sellableUnits(item);
        const [only] = units;
        if (units.length === 1 && only) {
          // A scan during a checkout joins the cart once that sale is answered.
          await checkoutSettled.current;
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
    [setSearch],
  );
  const scanQueue = useRef<((code: string) => Promise<void>) | null>(null);
  const enqueueScan = (code: string) => {
    scanQueue.current ??= createSerialQueue(lookUpBarcode);
    void scanQueue.current(code);
  };

  const checkout = async (sale: CounterState, saleBranchId: string) => {
    if (sale.cart.length === 0 || checkoutRunning.current) return;
    const refusal = checkoutRefusal({ ...sale, branchId: saleBranchId });
    if (refusal) {
      toast.error(refusal);
      return;
    }
    const request = buildSaleRequest({ ...sale, branchId: saleBranchId });
    checkoutRunning.current = true;
    parkedMidCheckout.current = null;
    setCheckingOut(true);
    let settle = () => {};
    checkoutSettled.current = new Promise((resolve) => (settle = resolve));
    try {
      let outcome: SubmitSaleResult;
      try {
        outcome = await submitSale(request, saleDisplayLines(sale.cart));
      } catch (error) {
        // Parked by a forced sign-out meanwhile: the sign-in card says why.
        if (!parkedMidCheckout.current) toast.error(serviceMessage(error) || 'Checkout failed.');
        return;
      }
      // Recorded or queued: the receipt shows it whatever the clean-up below meets, so that
      // nobody charges the cart again.
      if (!outcome.pending) toast.success('Sale completed.');
      if (mounted.current) {
        setReceiptSale(outcome.sale);
        dispatch({ type: 'reset' });
        setGridReloads((count) => count + 1);
      }
      // Only now may a parked copy of this cart go.
      const parkedCopies = [sale.activeDraftId, parkedMidCheckout.current];
      const removed = parkedCopies.map((id) => (id ? removeDraft(id) : true));
      if (removed.includes(false)) toast.error(soldDraftKeptMessage);
    } finally {
      checkoutRunning.current = false;
      settle();
      if (mounted.current) setCheckingOut(false);
    }
  };

  const parkCart = () => {
    if (counter.cart.length === 0 || checkoutRunning.current) return;
    if (!park(counter, branchId).stored) {
      toast.error(draftNotSavedMessage);
      return;
    }
    toast.success('Saved as draft.');
    dispatch({ type: 'reset' });
  };

  /** Puts a draft on the counter; it stays parked until its sale is recorded or it is deleted. */
  const loadDraft = (draft: SaleDraft) => {
    const draftBranch = draft.branchId || branchId;
    if (draft.branchId) setBranchId(draft.branchId);
    dispatch({ type: 'loadDraft', draft });
    setDraftsOpen(false);
    return { state: counterReducer(counter, { type: 'loadDraft', draft }), branch: draftBranch };
  };

  const addCustomer = async (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    if (savingCustomer) return;
    setSavingCustomer(true);
    try {
      const created: Customer = await CustomersApi.createCustomer(customerForm);
      toast.success('Customer added.');
      dispatch({ type: 'pickCustomer', customer: created });
      setAddCustomerOpen(false);
      setCustomerForm(emptyCustomerForm);
    } catch (error) {
      toast.error(serviceMessage(error) || 'Failed to add customer.');
    } finally {
      setSavingCustomer(false);
    }
  };

  return (
    <div className="page pos-page">
      <PosHeader
        barcodeRef={barcodeRef}
        onBarcode={enqueueScan}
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
          reloadToken={gridReloads}
          disabled={checkingOut}
          onAdd={addToCart}
        />
        <CartPanel
          counter={counter}
          totals={totals}
          draftCount={drafts.length}
          checkingOut={checkingOut}
          dispatch={dispatch}
          onNewTransaction={() => dispatch({ type: 'reset' })}
          onOpenDrafts={() => setDraftsOpen(true)}
          onAddCustomer={() => setAddCustomerOpen(true)}
          onSaveDraft={parkCart}
          onCheckout={() => void checkout(counter, branchId)}
        />
      </div>

      <DraftsDialog
        open={draftsOpen}
        drafts={drafts}
        activeDraftId={counter.activeDraftId}
        onClose={() => setDraftsOpen(false)}
        onDelete={(draft) => {
          removeDraft(draft.id);
          dispatch({ type: 'forgetDraft', id: draft.id });
          toast.success('Draft deleted.');
        }}
        onContinue={(draft) => {
          loadDraft(draft);
          toast.info('Draft loaded into cart.');
        }}
        onSaveAndPrint={(draft) => {
          // The checkout runs on the draft's values, not on the cart they replace.
          const loaded = loadDraft(draft);
          void checkout(loaded.state, loaded.branch);
        }}
      />

      <Modal
        open={addCustomerOpen}
        onClose={() => setAddCustomerOpen(false)}
        title="Add New Customer"
        width={420}
      >
        <CustomerForm
          formData={customerForm}
          onChange={setCustomerForm}
          onSubmit={(event) => void addCustomer(event)}
          onCancel={() => setAddCustomerOpen(false)}
          isSaving={savingCustomer}
          submitLabel="Save Customer"
        />
      </Modal>

      <ReceiptModal sale={receiptSale} onClose={() => setReceiptSale(null)} />
    </div>
  );
}
