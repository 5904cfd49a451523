import { saveFile } from './save-file';

describe('saveFile', () => {
  it('downloads the file under its name and frees its address afterwards', () => {
    vi.useFakeTimers();
    const created = vi.fn(() => 'blob:report');
    const revoked = vi.fn();
    URL.createObjectURL = created;
    URL.revokeObjectURL = revoked;
    const clicked: { href: string; download: string; attached: boolean }[] = [];
    const click = vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(function (
      this: HTMLAnchorElement,
    ) {
      clicked.push({ href: this.href, download: this.download, attached: this.isConnected });
    });

    const blob = new Blob(['x']);
    saveFile(blob, 'report-monthly-2026-03-31.xlsx');

    expect(created).toHaveBeenCalledWith(blob);
    expect(clicked).toEqual([
      { href: 'blob:report', download: 'report-monthly-2026-03-31.xlsx', attached: true },
    ]);
    expect(document.querySelector('a')).toBeNull();
    expect(revoked).not.toHaveBeenCalled();
    vi.runAllTimers();
    expect(revoked).toHaveBeenCalledWith('blob:report');
    click.mockRestore();
    vi.useRealTimers();
  });
});
