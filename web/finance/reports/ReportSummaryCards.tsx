import { nairaText } from '../../core/money/money';

import type { ReportSummary } from './report-periods';

const cards: readonly { label: string; color: string; value: (s: ReportSummary) => string }[] = [
  {
    label: 'Total Gross Sales',
    color: 'var(--text-accent)',
    value: (s) => nairaText(s.totalGrossSales),
  },
  {
    label: 'Total Expenses',
    color: 'var(--danger-text)',
    value: (s) => nairaText(s.totalExpenses),
  },
  {
    label: 'Net Profit',
    color: 'var(--success-text)',
    value: (s) => nairaText(s.totalNetProfit),
  },
  { label: 'Transactions', color: 'var(--text-primary)', value: (s) => String(s.salesCount) },
];

export function ReportSummaryCards({ summary }: { summary: ReportSummary }) {
  return (
    <div className="report-cards">
      {cards.map((card) => (
        <div key={card.label} className="finance-card" role="group" aria-label={card.label}>
          <div className="finance-card-label">{card.label}</div>
          <div className="finance-card-value" style={{ color: card.color }}>
            {card.value(summary)}
          </div>
        </div>
      ))}
    </div>
  );
}
