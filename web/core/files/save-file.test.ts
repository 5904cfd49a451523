import { useToastStore } from '../toast/toast-store';

import { downloadFailedEvent, downloadName, saveFile } from './save-file';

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

describe('downloadName', () => {
  it.each([
    ['report-monthly-2026-03-31.xlsx', 'report-monthly-2026-03-31.xlsx'],
    ['Ọlá label.pdf', 'Ọlá label.pdf'],
    ['sales\nhistory\t2026.csv', 'sales_history_2026.csv'],
    ['bell\u0007\u007f\u0085.csv', 'bell___.csv'],
  ])('keeps control characters out of %j', (name, expected) => {
    expect(downloadName(name)).toBe(expected);
  });
});

describe('a download that the host reports as failed', () => {
  it('is shown to the user with its name and the reason', () => {
    URL.createObjectURL = vi.fn(() => 'blob:label');
    URL.revokeObjectURL = vi.fn();
    const click = vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(() => {});
    useToastStore.setState({ toasts: [] });

    saveFile(new Blob(['x']), 'label.pdf');
    window.dispatchEvent(
      new CustomEvent(downloadFailedEvent, {
        detail: { fileName: 'label.pdf', reason: 'No space left on device' },
      }),
    );

    expect(useToastStore.getState().toasts.map(({ type, message }) => ({ type, message }))).toEqual(
      [
        {
          type: 'error',
          message: 'The file “label.pdf” could not be saved: No space left on device',
        },
      ],
    );
    click.mockRestore();
  });
});
