import { execFileSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { afterAll, beforeAll, describe, expect, it } from 'vitest';

import { counterSale } from '../service/counter-sale';

import { processesOnThisDisplay } from './process-tree';
import { asOwner, demoOwner, standInForTheWindow } from './stand-in';
import { signIn, startApp, type AppSession } from './webdriver';
import { panelId, showScreen, storeTabs, waitForLoaded, type Tab } from './workspace-tabs';

// What the receipt prints on in the real window. Under automation the page's own print returns
// at once, so the test has the window print its page to a PDF the way a print of the page does
// (the automation build's --print-to, on SIGUSR1), then reads the PDF. Each PDF is also drawn
// into e2e/artifacts/receipt-print/ to be looked at.

const standIn = standInForTheWindow();
const underTest = process.env.NORVANE_APP_UNDER_TEST ?? 'build/src/norvane-automation';
const artifacts = 'e2e/artifacts/receipt-print';
const lineCount = 16;
const itemName = (n: number) => `Roll Item ${String(n).padStart(2, '0')}`;

interface PrintedPdf {
  pages: number;
  widthPt: number;
  heightPt: number;
  text: string;
}

/** Has the window print its page to `pdf` and reads what it printed. */
async function printThePage(pdf: string, shot: string): Promise<PrintedPdf> {
  rmSync(pdf, { force: true });
  const [window] = processesOnThisDisplay(underTest);
  process.kill(window!, 'SIGUSR1');
  const deadline = Date.now() + 30_000;
  while (!existsSync(pdf)) {
    if (Date.now() > deadline) throw new Error('the window printed nothing');
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  const info = execFileSync('pdfinfo', [pdf], { encoding: 'utf8' });
  const size = /Page size:\s+([\d.]+) x ([\d.]+) pts/.exec(info)!;
  copyFileSync(pdf, join(artifacts, `${shot}.pdf`));
  execFileSync('pdftoppm', ['-png', '-r', '96', pdf, join(artifacts, shot)]);
  return {
    pages: Number(/Pages:\s+(\d+)/.exec(info)![1]),
    widthPt: Number(size[1]),
    heightPt: Number(size[2]),
    text: execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' }),
  };
}

function expectTheWholeReceipt(printed: PrintedPdf, receiptNo: string) {
  // 80 mm is 226.8 pt.
  expect(printed.widthPt).toBeGreaterThan(224.8);
  expect(printed.widthPt).toBeLessThan(228.8);
  expect(printed.heightPt).toBeGreaterThan(printed.widthPt);
  expect(printed.pages).toBe(1);
  const lines = printed.text.split('\n').map((line) => line.trim());
  expect(printed.text).toContain(receiptNo);
  for (let n = 1; n <= lineCount; n++) {
    expect(lines.some((line) => line.startsWith(itemName(n)))).toBe(true);
  }
  expect(printed.text).toMatch(/TOTAL\s+₦16,320/);
  expect(printed.text).toContain('PAID VIA CASH');
  expect(printed.text).toContain('Thank you for your patronage!');
  // Printed in small capitals.
  expect(printed.text).toContain('PLEASE COME BACK AGAIN.');
  // The receipt alone: none of its buttons, nothing of the screen behind it.
  for (const absent of ['Print Receipt', 'Close', 'Upload your logo', 'Sales History', 'Sync']) {
    expect(printed.text).not.toContain(absent);
  }
}

async function closeReceipt(app: AppSession) {
  await app.execute(
    `[...document.querySelectorAll('.receipt-modal-content button')]
       .find((b) => b.textContent === 'Close').click();`,
  );
}

describe('printing a receipt of 16 lines', () => {
  let app: AppSession;
  let pdf: string;
  let saleId: string;
  let receiptNo: string;
  let scratch: string;

  beforeAll(async () => {
    mkdirSync(artifacts, { recursive: true });
    scratch = mkdtempSync(join(tmpdir(), 'norvane-print-'));
    pdf = join(scratch, 'receipt.pdf');
    const { owner, branch } = await demoOwner(standIn.control);
    const post = await asOwner(owner);
    const lines = [];
    for (let n = 1; n <= lineCount; n++) {
      const item = await post('/inventory', {
        name: itemName(n),
        branchId: branch._id,
        quantityInPiece: 50,
        sellingPricePerPiece: 100 * n,
      });
      lines.push({
        itemId: item._id,
        quantity: 1,
        packageType: 'piece',
        sellingPrice: 120 * n,
        discount: 0,
      });
    }
    const sale = (await post('/sales', counterSale({ items: lines, branchId: branch._id }))) as {
      _id: string;
      invoiceNo?: string;
    };
    saleId = sale._id;
    receiptNo = sale.invoiceNo ?? sale._id.slice(-8).toUpperCase();

    app = await startApp(undefined, undefined, [`--print-to=${pdf}`]);
    const tabs: Tab[] = [
      { id: 'sales_history', title: 'Sales History' },
      { id: `sale_detail:${saleId}`, title: 'Sale', params: { saleId } },
    ];
    await storeTabs(app, tabs, standIn.control);
    await signIn(app, owner);
  });
  afterAll(async () => {
    await app?.close();
    rmSync(scratch, { recursive: true, force: true });
  });

  it('prints it from the sales history whole on one page 80 mm wide', async () => {
    const tab: Tab = { id: 'sales_history', title: '' };
    await showScreen(app, tab);
    await waitForLoaded(app, tab);
    await app.execute(
      `const row = [...document.querySelectorAll('#' + arguments[0] + ' .data-table tbody tr')]
         .find((tr) => tr.textContent.includes(arguments[1]));
       [...row.querySelectorAll('button')].find((b) => b.textContent === 'View / Print').click();`,
      panelId(tab),
      receiptNo,
    );
    await app.waitFor('.receipt-modal-content');
    const printed = await printThePage(pdf, 'from-sales-history');
    expectTheWholeReceipt(printed, receiptNo);
    await closeReceipt(app);
  });

  it('prints the same from the sale detail', async () => {
    const tab: Tab = { id: `sale_detail:${saleId}`, title: '' };
    await showScreen(app, tab);
    await waitForLoaded(app, tab);
    await app.execute(
      `[...document.getElementById(arguments[0]).querySelectorAll('button')]
         .find((b) => b.textContent.includes('Print Receipt')).click();`,
      panelId(tab),
    );
    await app.waitFor('.receipt-modal-content');
    const printed = await printThePage(pdf, 'from-sale-detail');
    expectTheWholeReceipt(printed, receiptNo);
    await closeReceipt(app);
  });
});
