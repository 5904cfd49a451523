import { nairaText, readAmount, wholeNaira } from '../../core/money/money';
import { DashboardPanel } from '../../shell/widgets/DashboardPanel';

import type { TopSellingItem } from './dashboard-stats';

/** The best sellers in the service's order; absent while it sends none. */
export function TopSellingItemsPanel({ topItems }: { topItems: TopSellingItem[] }) {
  if (topItems.length === 0) return null;
  return (
    <DashboardPanel title="Top Selling Items" action="See All →">
      <ul className="activity-list">
        {topItems.map((item, index) => (
          <li key={item.id ?? index} className="activity-item">
            <span className="activity-dot" />
            <div className="activity-content">
              <div className="activity-text">
                <strong>{item.name || 'Unknown Item'}</strong> - {readAmount(item.quantitySold)}{' '}
                sold
              </div>
              <div className="activity-time">{nairaText(wholeNaira(item.revenue))}</div>
            </div>
          </li>
        ))}
      </ul>
    </DashboardPanel>
  );
}
