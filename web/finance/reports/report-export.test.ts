import { strFromU8, unzipSync } from 'fflate';

import { saveFile } from '../../core/files/save-file';

import { exportReport, reportFileName, reportSheet } from './report-export';
import { reportPeriod, reportPeriods } from './report-periods';

vi.mock('../../core/files/save-file', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../../core/files/save-file')>()),
  saveFile: vi.fn(),
}));

const lastDayOfMarch = Date.parse('2026-03-31T12:00:00Z');

describe('reportFileName', () => {
  it.each(reportPeriods.map((period) => [period.label, period] as const))(
    'names the %s export after the period and the UTC day',
    (_label, period) => {
      expect(reportFileName(period, lastDayOfMarch)).toBe(
        {
          Daily: 'report-daily-2026-03-31.xlsx',
          Monthly: 'report-monthly-2026-03-31.xlsx',
          'Last 3M': 'report-last 3m-2026-03-31.xlsx',
          'Last 6M': 'report-last 6m-2026-03-31.xlsx',
          Yearly: 'report-yearly-2026-03-31.xlsx',
        }[period.label],
      );
    },
  );
});

describe('reportSheet', () => {
  const monthly = reportPeriod('monthlyData');

  it('writes a heading row, then each row as the values the service sent', () => {
    const sheet = reportSheet(
      [
        { month: 'Jan 2026', sales: 10000, expenses: 4000.5, profit: -200 },
        { month: 'Feb 2026', sales: 20000 },
      ],
      monthly,
    );
    expect(sheet).toEqual([
      ['Period', 'Total Sales (₦)', 'Total Expenses (₦)', 'Net Profit (₦)'],
      ['Jan 2026', 10000, 4000.5, -200],
      ['Feb 2026', 20000, null, null],
    ]);
  });

  it('keeps a year sent as a number a number', () => {
    expect(reportSheet([{ year: 2025 }], reportPeriod('yearlyData'))[1]?.[0]).toBe(2025);
  });

  it('makes an empty sheet of no rows', () => {
    expect(reportSheet([], monthly)).toEqual([]);
  });
});

describe('exportReport', () => {
  async function savedWorkbook() {
    const [blob, name] = vi.mocked(saveFile).mock.calls.at(-1) ?? [];
    if (!(blob instanceof Blob)) throw new Error('nothing was saved');
    const files = unzipSync(new Uint8Array(await blob.arrayBuffer()));
    const text = (path: string) => (files[path] ? strFromU8(files[path]) : '');
    return {
      name,
      workbook: text('xl/workbook.xml'),
      sheet: text('xl/worksheets/sheet1.xml'),
    };
  }

  it('saves a workbook whose one sheet is named after the period', async () => {
    vi.useFakeTimers({ now: lastDayOfMarch, toFake: ['Date'] });
    await exportReport([{ month: 'Jan 2026', sales: 100 }], reportPeriod('quarterly6Data'));
    vi.useRealTimers();
    const saved = await savedWorkbook();
    expect(saved.name).toBe('report-last 6m-2026-03-31.xlsx');
    expect(saved.workbook.match(/<sheet [^>]*name="([^"]*)"/g)).toEqual([
      expect.stringContaining('name="Last 6M"'),
    ]);
    expect(saved.sheet).toContain('<v>100</v>');
  });

  it('writes a label that looks like a formula as text, never as a formula', async () => {
    await exportReport(
      [
        { month: '=HYPERLINK("http://x","y")', sales: 1 },
        { month: '+1', sales: 2 },
      ],
      reportPeriod('monthlyData'),
    );
    const saved = await savedWorkbook();
    expect(saved.sheet).not.toContain('<f>');
    expect(saved.sheet).toContain(
      '<c r="A2" t="inlineStr"><is><t xml:space="preserve">=HYPERLINK(&quot;http://x&quot;,&quot;y&quot;)</t>',
    );
    expect(saved.sheet).toContain('<t xml:space="preserve">+1</t>');
  });
});
