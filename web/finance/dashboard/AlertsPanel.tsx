import { DashboardPanel } from '../../shell/widgets/DashboardPanel';

export function AlertsPanel() {
  return (
    <DashboardPanel title="Alerts & Notifications" action="Manage →">
      <p style={{ padding: 10 }}>No active alerts.</p>
    </DashboardPanel>
  );
}
