import { nairaText } from '../../core/money/money';

import { periodLabel, type ReportPeriod, type ReportRow } from './report-periods';

export function ReportTable({ rows, period }: { rows: ReportRow[]; period: ReportPeriod }) {
  if (rows.length === 0) return <p className="report-empty">No data for this period.</p>;
  return (
    <table className="data-table">
      <thead>
        <tr>
          <th>Period</th>
          <th className="report-amount">Sales</th>
          <th className="report-amount">Expenses</th>
          <th className="report-amount">Profit</th>
        </tr>
      </thead>
      <tbody>
        {rows.map((row, index) => (
          <tr key={`${periodLabel(row, period)}-${index}`}>
            <td>{periodLabel(row, period)}</td>
            <td className="report-amount">{nairaText(row.sales)}</td>
            <td className="report-amount" style={{ color: 'var(--danger-text)' }}>
              {nairaText(row.expenses)}
            </td>
            <td className="report-amount" style={{ color: 'var(--success-text)', fontWeight: 700 }}>
              {nairaText(row.profit)}
            </td>
          </tr>
        ))}
      </tbody>
    </table>
  );
}
