import { nairaText } from '../../core/money/money';
import { formatNumber } from '../charts/chart-format';

import { DashboardIcon } from './DashboardIcon';
import type { DashboardStats } from './dashboard-stats';

const statCards: readonly {
  label: string;
  icon: string;
  value: (stats: DashboardStats) => string;
}[] = [
  { label: "Today's Sales", icon: 'CreditCard', value: (s) => nairaText(s.todaySales) },
  { label: "Today's Profit", icon: 'TrendingUp', value: (s) => nairaText(s.todayProfit) },
  { label: "Today's Orders", icon: 'ShoppingCart', value: (s) => formatNumber(s.todayCount) },
  { label: 'Total Inventory Items', icon: 'Package', value: (s) => formatNumber(s.itemCount) },
];

export function StatCards({ stats }: { stats: DashboardStats }) {
  return (
    <div className="dashboard-stats">
      {statCards.map((card) => (
        <div key={card.label} className="stat-card" role="group" aria-label={card.label}>
          <div className="stat-card-icon">
            <DashboardIcon name={card.icon} size={24} />
          </div>
          <div className="stat-card-value">{card.value(stats)}</div>
          <div className="stat-card-label">{card.label}</div>
          <div className="stat-card-change positive">↑ 0%</div>
        </div>
      ))}
    </div>
  );
}
