import { useCallback, useEffect, useState } from 'react';

import { CustomersApi } from '../../core/domain/customers-api';
import { nairaText } from '../../core/money/money';
import type { Customer } from '../../core/records/customer';
import { readList, readMeta } from '../../core/records/list-response';
import { unwrapData } from '../../core/records/readers';
import { salePaymentMethod, saleTotal, type Sale } from '../../core/records/sale';
import { saleReceiptNo } from '../../core/records/sale-receipt-no';
import { toast } from '../../core/toast/toast-store';
import { detailPageId } from '../../core/workspace/page-ids';
import { useWorkspaceStore } from '../../core/workspace/workspace-store';
import { capitalised, dateText, dateTimeText } from '../../shell/format/display-text';
import { usePagedList } from '../../shell/hooks/use-paged-list';
import { DateRangeFilter } from '../../shell/widgets/DateRangeFilter';
import { DetailHeader } from '../../shell/widgets/DetailHeader';
import { FigureCard } from '../../shell/widgets/FigureCard';
import type { DatePeriod } from '../../shell/widgets/date-period';
import { ContactListFooter } from '../ContactList';
import './customer-detail.css';

import { customerStatusChip, joinPresent } from './customer-display';
import {
  historyQueries,
  itemsSummaryText,
  itemsTooltip,
  readSummary,
  type CustomerSummary,
  type CustomerTopProduct,
} from './customer-history';

export interface CustomerDetailPageProps {
  customerId: string;
  customerName?: string;
}

interface History {
  summary: CustomerSummary;
  topProducts: CustomerTopProduct[];
  sales: unknown;
}

const emptyPeriod: DatePeriod = {};

/** One customer: contact line, what they bought over a period, and their purchases. */
export function CustomerDetailPage({ customerId, customerName }: CustomerDetailPageProps) {
  const openTab = useWorkspaceStore((state) => state.openTab);
  const [customer, setCustomer] = useState<Customer | null>(null);
  const [period, setPeriod] = useState<DatePeriod>(emptyPeriod);

  useEffect(() => {
    if (!customerId) return;
    let live = true;
    // Without the record the header falls back to the name the tab was opened with.
    CustomersApi.getCustomer(customerId)
      .then((body) => live && setCustomer(unwrapData<Customer>(body)))
      .catch(() => {});
    return () => {
      live = false;
    };
  }, [customerId]);

  const loadHistory = useCallback(
    async ({ page, limit }: { page: number; limit: number }): Promise<History | undefined> => {
      if (!customerId) return undefined;
      const queries = historyQueries(period, page, limit);
      try {
        const [summary, topProducts, sales] = await Promise.all([
          CustomersApi.getCustomerSummary(customerId, queries.summary),
          CustomersApi.getCustomerTopProducts(customerId, queries.topProducts),
          CustomersApi.getCustomerSales(customerId, queries.sales),
        ]);
        return {
          summary: readSummary(summary),
          topProducts: Array.isArray(topProducts) ? (topProducts as CustomerTopProduct[]) : [],
          sales,
        };
      } catch (error) {
        toast.error('Failed to load customer history.');
        throw error;
      }
    },
    [customerId, period],
  );
  // The three answers of one load are shown together, and only those of the newest load.
  const history = usePagedList({
    filters: { customerId, period },
    load: loadHistory,
    initialLimit: 10,
    delayMs: 0,
  });
  const sales = readList<Sale>(history.data?.sales);
  const meta = readMeta(history.data?.sales, history.limit);
  const summary = history.data?.summary ?? readSummary(undefined);
  const topProducts = history.data?.topProducts ?? [];

  const title = customer?.name || customerName || 'Customer';
  const chip = customer ? customerStatusChip(customer.status) : null;
  const place = customer ? joinPresent(customer.address, customer.city, customer.state) : '';

  const viewOrder = (sale: Sale) =>
    openTab(detailPageId('sale_detail:', sale._id), {
      title: sale.invoiceNo || 'Order',
      params: { saleId: sale._id },
    });

  return (
    <div className="page page-flow customer-detail">
      <DetailHeader title={title} badge={chip} onBack={() => openTab('customers')} />

      {customer && (
        <p className="customer-detail-contact">
          {customer.phone && <span>📞 {customer.phone}</span>}
          {customer.email && <span>✉️ {customer.email}</span>}
          {place && <span>📍 {place}</span>}
        </p>
      )}

      <div>
        <DateRangeFilter onChange={setPeriod} />
      </div>

      {history.loading ? (
        <p className="list-note">Loading…</p>
      ) : (
        <>
          <div className="finance-cards finance-cards-four customer-detail-cards">
            <FigureCard label="Total Purchases" value={String(summary.totalPurchases)} />
            <FigureCard label="Total Spent" value={nairaText(summary.totalSpent)} />
            <FigureCard label="Avg Order Value" value={nairaText(summary.avgOrderValue)} />
            <FigureCard label="Last Purchase" value={dateText(summary.lastPurchaseDate)} />
          </div>

          {topProducts.length > 0 && (
            <section className="dashboard-panel customer-detail-top" aria-label="Top Products">
              <div className="panel-header">
                <h2 className="panel-title">Top Products Purchased</h2>
              </div>
              <ul className="customer-detail-products">
                {topProducts.map((product, index) => (
                  <li key={product.itemId ?? index}>
                    <div>
                      <strong>{product.name}</strong>
                      <div className="customer-detail-product-counts">
                        {product.totalQuantity ?? 0} units · {product.salesCount ?? 0} orders
                      </div>
                    </div>
                    <span>{nairaText(product.totalAmountSpent ?? 0)}</span>
                  </li>
                ))}
              </ul>
            </section>
          )}

          {sales.length === 0 ? (
            <p className="list-note">No sales found for this period.</p>
          ) : (
            <div className="list-pane">
              <table className="data-table">
                <thead>
                  <tr>
                    <th>Date</th>
                    <th>Receipt No.</th>
                    <th>Items</th>
                    <th>Payment Method</th>
                    <th>Total Amount</th>
                    <th>Actions</th>
                  </tr>
                </thead>
                <tbody>
                  {sales.map((sale) => (
                    <tr key={sale._id}>
                      <td>{dateTimeText(sale.createdAt)}</td>
                      <td className="customer-detail-receipt">{saleReceiptNo(sale)}</td>
                      <td title={itemsTooltip(sale.items)}>{itemsSummaryText(sale.items)}</td>
                      <td>{capitalised(salePaymentMethod(sale))}</td>
                      <td>{nairaText(saleTotal(sale))}</td>
                      <td>
                        <button
                          type="button"
                          className="toolbar-btn"
                          onClick={() => viewOrder(sale)}
                        >
                          View Order
                        </button>
                      </td>
                    </tr>
                  ))}
                </tbody>
              </table>
            </div>
          )}
        </>
      )}

      <ContactListFooter
        meta={meta}
        itemsShown={sales.length}
        onPageChange={history.setPage}
        onLimitChange={history.setLimit}
        itemLabel="sales"
      />
    </div>
  );
}
