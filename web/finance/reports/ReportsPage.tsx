import { useMemo, useState } from 'react';

import { branchDisplayName, branchId as idOfBranch } from '../../core/records/branch';
import { toast } from '../../core/toast/toast-store';

import { ReportCharts } from './ReportCharts';
import { ReportSharesPanel } from './ReportSharesPanel';
import { ReportSummaryCards } from './ReportSummaryCards';
import { ReportTable } from './ReportTable';
import { exportReport } from './report-export';
import {
  defaultPeriodKey,
  periodRows,
  reportPeriod,
  reportPeriods,
  reportShares,
  reportSummary,
  type ReportPeriodKey,
} from './report-periods';
import { useAggregatedReport } from './use-aggregated-report';
import './reports.css';

type ReportView = 'chart' | 'table';

/** A toggle drawn in brand blue while it is the chosen one. */
function ChoiceButton({
  chosen,
  onClick,
  children,
}: {
  chosen: boolean;
  onClick: () => void;
  children: string;
}) {
  return (
    <button
      type="button"
      className={`toolbar-btn report-choice${chosen ? ' chosen' : ''}`}
      aria-pressed={chosen}
      onClick={onClick}
    >
      {children}
    </button>
  );
}

/** The business's sales, expenses and profit per period, with the shares and the export. */
export function ReportsPage() {
  const [periodKey, setPeriodKey] = useState<ReportPeriodKey>(defaultPeriodKey);
  const [view, setView] = useState<ReportView>('chart');
  const { branches, branchId, chooseBranch, report, loading } = useAggregatedReport();

  const period = reportPeriod(periodKey);
  const rows = useMemo(() => periodRows(report, periodKey), [report, periodKey]);
  const summary = useMemo(() => reportSummary(report), [report]);
  const paymentMethods = useMemo(() => reportShares(report, 'paymentMethods'), [report]);
  const expenseCategories = useMemo(() => reportShares(report, 'expenseCategories'), [report]);

  const onExport = () => {
    exportReport(rows, period).catch((err: unknown) => {
      console.error('Report export failed', err);
      toast.error('Failed to export the report.');
    });
  };

  if (loading) {
    return <div className="page-loading">Loading reports…</div>;
  }
  return (
    <div className="page reports-page">
      <div className="page-header">
        <h1 className="page-title">Reports &amp; Analytics</h1>
        <div className="control-row">
          <select
            className="input-field"
            aria-label="Branch"
            style={{ width: 150 }}
            value={branchId}
            onChange={(event) => chooseBranch(event.target.value)}
          >
            <option value="">All Branches</option>
            {branches.map((branch) => (
              <option key={idOfBranch(branch)} value={idOfBranch(branch)}>
                {branchDisplayName(branch)}
              </option>
            ))}
          </select>
          <button type="button" className="toolbar-btn toolbar-btn-primary" onClick={onExport}>
            Export Report
          </button>
        </div>
      </div>

      <ReportSummaryCards summary={summary} />

      <div className="control-row" role="group" aria-label="Period">
        {reportPeriods.map((choice) => (
          <ChoiceButton
            key={choice.key}
            chosen={choice.key === periodKey}
            onClick={() => setPeriodKey(choice.key)}
          >
            {choice.label}
          </ChoiceButton>
        ))}
      </div>

      <section className="dashboard-panel report-panel" aria-label="Sales vs Expenses">
        <div className="panel-header">
          <h2 className="panel-title">Sales vs Expenses — {period.label}</h2>
          <div className="control-row" role="group" aria-label="View">
            <ChoiceButton chosen={view === 'chart'} onClick={() => setView('chart')}>
              Graph Charts
            </ChoiceButton>
            <ChoiceButton chosen={view === 'table'} onClick={() => setView('table')}>
              Table
            </ChoiceButton>
          </div>
        </div>
        {view === 'chart' ? (
          <ReportCharts rows={rows} period={period} />
        ) : (
          <ReportTable rows={rows} period={period} />
        )}
      </section>

      <div className="report-shares">
        <ReportSharesPanel title="Payment Methods" shares={paymentMethods} />
        <ReportSharesPanel title="Expense Categories" shares={expenseCategories} />
      </div>
    </div>
  );
}
