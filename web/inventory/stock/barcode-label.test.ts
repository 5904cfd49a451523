import { http, HttpResponse } from 'msw';

import { labelPdfText } from '../../test/msw/handlers/inventory';
import { apiUrl, recordRequests, server, startMockService } from '../../test/msw/server';

import { clampCopies, downloadBarcodeLabel, labelFileName } from './barcode-label';

startMockService();
const log = recordRequests();

describe('the file name of a label', () => {
  it.each<[string | undefined, string]>([
    ['Malt drink 33cl', 'barcode-Malt drink 33cl.pdf'],
    ['../../etc/passwd', 'barcode-..-..-etc-passwd.pdf'],
    ['C:\\Users\\Public\\x', 'barcode-C--Users-Public-x.pdf'],
    ['Rice 50kg: "Mama\'s" <best>?*|', "barcode-Rice 50kg- -Mama's- -best----.pdf"],
    ['Tab\tand\nnew line', 'barcode-Tab and new line.pdf'],
    ['  ', 'barcode-item-7.pdf'],
    [undefined, 'barcode-item-7.pdf'],
    ['Ọ̀gẹ̀dẹ̀ chips ₦', 'barcode-Ọ̀gẹ̀dẹ̀ chips ₦.pdf'],
  ])('of %j is %j', (name, fileName) => {
    expect(labelFileName(name, 'item-7')).toBe(fileName);
  });

  it('cuts a very long name', () => {
    expect(labelFileName('x'.repeat(500), 'item-7')).toBe(`barcode-${'x'.repeat(100)}.pdf`);
  });
});

describe('the copies of a label', () => {
  it.each([
    [0, 1],
    [1, 1],
    [7.4, 7],
    [100, 100],
    [250, 100],
    [-5, 1],
    [Number.NaN, 1],
  ])('asks for %s copies as %s', (typed, sent) => {
    expect(clampCopies(typed)).toBe(sent);
  });
});

describe('downloading a label', () => {
  it('saves the PDF the service sends under the safe name', async () => {
    server.use(
      http.get(apiUrl('/inventory/:id/barcode/label.pdf'), () =>
        HttpResponse.text(labelPdfText, { headers: { 'Content-Type': 'application/pdf' } }),
      ),
    );
    const saved: { name: string; text: string }[] = [];
    const createUrl = vi.spyOn(URL, 'createObjectURL').mockReturnValue('blob:label');
    const click = vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(function (
      this: HTMLAnchorElement,
    ) {
      saved.push({ name: this.download, text: this.href });
    });

    await downloadBarcodeLabel('item/7', 'Oil 1L / bottle', 3);

    const [request] = await log.all();
    expect(request?.path).toBe('/inventory/item%2F7/barcode/label.pdf');
    expect(request?.query).toEqual({ copies: '3' });
    expect(saved).toEqual([{ name: 'barcode-Oil 1L - bottle.pdf', text: 'blob:label' }]);
    const blob = createUrl.mock.calls[0]?.[0] as Blob;
    expect(await blob.text()).toBe(labelPdfText);
    click.mockRestore();
    createUrl.mockRestore();
  });
});
