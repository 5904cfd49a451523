import { useEffect, useState } from 'react';

import { BranchesApi } from '../../core/domain/branches-api';
import { nairaText } from '../../core/money/money';
import { toast } from '../../core/toast/toast-store';
import { DashboardPanel } from '../../shell/widgets/DashboardPanel';
import { FigureCard } from '../../shell/widgets/FigureCard';

import { BranchSalesTable } from './BranchSalesTable';
import { readBranchMetrics, type BranchMetrics } from './branch-metrics';

const failureText = 'Failed to load branch analytics.';

interface MetricLineProps {
  name: string;
  detail: string;
  amount: number;
  boldName?: boolean;
}

function MetricLine({ name, detail, amount, boldName = false }: MetricLineProps) {
  return (
    <li className="branch-metric-line">
      <span className={boldName ? 'admin-strong' : undefined}>{name}</span>
      <span className="admin-muted">{detail}</span>
      <span className="admin-strong">{nairaText(amount)}</span>
    </li>
  );
}

export function BranchAnalyticsTab({ branchId }: { branchId: string }) {
  const [metrics, setMetrics] = useState<BranchMetrics | null>(null);
  const [loading, setLoading] = useState(true);

  useEffect(() => {
    let live = true;
    Promise.resolve()
      .then(() => BranchesApi.getBranchMetrics(branchId))
      .then(
        (body) => {
          if (live) setMetrics(readBranchMetrics(body));
        },
        (error: unknown) => {
          if (!live) return;
          console.error(failureText, error);
          toast.error(failureText);
        },
      )
      .finally(() => live && setLoading(false));
    return () => {
      live = false;
    };
  }, [branchId]);

  if (loading) return <p className="admin-note">Loading…</p>;
  if (!metrics) return <p className="admin-note">No analytics available.</p>;
  const { summary, weeklySales, topItems, recentSales } = metrics;
  return (
    <div className="branch-analytics">
      <div className="finance-cards finance-cards-four">
        <FigureCard
          label="Total Revenue"
          value={nairaText(summary.totalRevenue)}
          valueClassName="branch-card-value revenue"
        />
        <FigureCard
          label="Total Profit"
          value={nairaText(summary.totalProfit)}
          valueClassName="branch-card-value profit"
        />
        <FigureCard
          label="Total Sales"
          value={summary.totalSales}
          valueClassName="branch-card-value"
        />
        <FigureCard
          label="Staff Count"
          value={summary.staffCount}
          valueClassName="branch-card-value"
        />
      </div>
      <div className="branch-analytics-panels">
        <DashboardPanel title="Weekly Sales (Last 7 Days)">
          {weeklySales.length === 0 ? (
            <p className="admin-muted">No sales this week.</p>
          ) : (
            <ul className="branch-metric-lines">
              {weeklySales.map((day, index) => (
                <MetricLine
                  key={`${day._id}-${index}`}
                  name={day._id}
                  detail={`${day.count} sales`}
                  amount={day.revenue}
                />
              ))}
            </ul>
          )}
        </DashboardPanel>
        <DashboardPanel title="Top Selling Items">
          {topItems.length === 0 ? (
            <p className="admin-muted">No sales yet.</p>
          ) : (
            <ul className="branch-metric-lines">
              {topItems.map((item, index) => (
                <MetricLine
                  key={`${item._id}-${index}`}
                  name={item._id}
                  detail={`${item.totalQty} sold`}
                  amount={item.totalRevenue}
                  boldName
                />
              ))}
            </ul>
          )}
        </DashboardPanel>
      </div>
      <DashboardPanel title="Recent Sales">
        {recentSales.length === 0 ? (
          <p className="admin-muted">No recent sales.</p>
        ) : (
          <BranchSalesTable sales={recentSales} missingReceipt="dash" />
        )}
      </DashboardPanel>
    </div>
  );
}
