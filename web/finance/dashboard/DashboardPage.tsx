import { AlertsPanel } from './AlertsPanel';
import { BusinessWellnessPanel } from './BusinessWellnessPanel';
import { CategoryDistributionPanel } from './CategoryDistributionPanel';
import { DraftSalesPanel } from './DraftSalesPanel';
import { RevenueTrendPanel } from './RevenueTrendPanel';
import { StatCards } from './StatCards';
import { TopSellingItemsPanel } from './TopSellingItemsPanel';
import { useDashboardStats } from './use-dashboard-stats';
import './dashboard.css';

/** The day's figures of the user's branch, the week's revenue, best sellers and parked carts. */
export function DashboardPage() {
  const { stats, loading } = useDashboardStats();
  if (loading) {
    return <div className="page-loading">Loading dashboard...</div>;
  }
  return (
    <div className="dashboard">
      <StatCards stats={stats} />
      <div className="dashboard-grid">
        <RevenueTrendPanel data={stats.weeklyTrends} />
        <BusinessWellnessPanel wellnessScore={85} />
        <TopSellingItemsPanel topItems={stats.topSellingItems} />
        <DraftSalesPanel />
        <AlertsPanel />
      </div>
      <CategoryDistributionPanel data={stats.categoryDistribution} />
    </div>
  );
}
