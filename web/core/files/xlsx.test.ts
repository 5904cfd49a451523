import { strFromU8, unzipSync } from 'fflate';

import { sheetTitle, xlsxWorkbook, type SheetCell } from './xlsx';

async function partsOf(blob: Blob) {
  const files = unzipSync(new Uint8Array(await blob.arrayBuffer()));
  return Object.fromEntries(Object.entries(files).map(([path, bytes]) => [path, strFromU8(bytes)]));
}

async function sheetOf(rows: SheetCell[][]) {
  return (await partsOf(xlsxWorkbook('Sales History', rows)))['xl/worksheets/sheet1.xml']!;
}

describe('xlsxWorkbook', () => {
  it('packages a workbook of one named sheet', async () => {
    const parts = await partsOf(xlsxWorkbook('Sales History', [['Invoice']]));
    expect(Object.keys(parts).sort()).toEqual([
      '[Content_Types].xml',
      '_rels/.rels',
      'xl/_rels/workbook.xml.rels',
      'xl/workbook.xml',
      'xl/worksheets/sheet1.xml',
    ]);
    expect(parts['xl/workbook.xml']).toContain('<sheet name="Sales History" sheetId="1"');
  });

  it('writes numbers as numbers and text as text, never as a formula', async () => {
    const sheet = await sheetOf([
      ['Customer', 'Total'],
      ['=HYPERLINK("http://x","y")', 1200.5],
      ['+2348012345678', -3],
      ['@SUM(A1)', 0],
    ]);
    expect(sheet).not.toContain('<f>');
    expect(sheet).toContain(
      '<c r="A2" t="inlineStr"><is><t xml:space="preserve">=HYPERLINK(&quot;http://x&quot;,&quot;y&quot;)</t></is></c>',
    );
    expect(sheet).toContain('<c r="B2"><v>1200.5</v></c>');
    expect(sheet).toContain('<c r="A3" t="inlineStr"><is><t xml:space="preserve">+2348012345678');
    expect(sheet).toContain('<c r="B4"><v>0</v></c>');
  });

  it('leaves empty, missing and non-finite cells empty and keeps later columns in place', async () => {
    const sheet = await sheetOf([['', null, undefined, Number.NaN, 'E']]);
    expect(sheet).toContain('<row r="1"><c r="E1" t="inlineStr">');
  });

  it('escapes markup and drops characters XML cannot hold', async () => {
    const sheet = await sheetOf([['A & B <b>\u0001\uD800 x']]);
    expect(sheet).toContain('A &amp; B &lt;b&gt; x');
  });

  it('names columns past Z as spreadsheets do', async () => {
    const sheet = await sheetOf([Array.from({ length: 28 }, (_, i) => i)]);
    expect(sheet).toContain('<c r="Z1"><v>25</v></c><c r="AA1"><v>26</v></c><c r="AB1">');
  });
});

describe('sheetTitle', () => {
  it.each([
    ['Last 3M', 'Last 3M'],
    ['a/b:c*d?[e]\\f', 'a b c d  e  f'],
    ["'quoted'", 'quoted'],
    ['', 'Sheet1'],
    ['x'.repeat(40), 'x'.repeat(31)],
  ])('makes %j a name spreadsheets accept', (name, title) => {
    expect(sheetTitle(name)).toBe(title);
  });
});
