import { exportDate, saveFile } from './save-file';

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

describe('exportDate', () => {
  it.each([
    ['2026-03-31T12:00:00Z', '2026-03-31'],
    // Already the next day in Lagos, still the 31st in UTC.
    ['2026-03-31T23:30:00Z', '2026-03-31'],
  ])('is the UTC day of %s', (at, day) => {
    expect(exportDate(Date.parse(at))).toBe(day);
  });
});
