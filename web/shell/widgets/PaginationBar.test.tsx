import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { PaginationBar } from './PaginationBar';
import { pageWindow } from './pagination';

describe('pageWindow', () => {
  it.each([
    [5, 10, [1, 4, 5, 6, 10]],
    [1, 3, [1, 2, 3]],
    [2, 2, [1, 2]],
    [1, 1, [1]],
    [1, 10, [1, 2, 10]],
    [10, 10, [1, 9, 10]],
  ])('page %i of %i gives %j', (page, lastPage, expected) => {
    expect(pageWindow(page, lastPage)).toEqual(expected);
  });
});

describe('PaginationBar', () => {
  it.each([
    [{ page: 1, limit: 20, total: 0, lastPage: 1 }, undefined, 'Showing 0–0 of 0 items'],
    [{ page: 3, limit: 20, total: 45, lastPage: 3 }, undefined, 'Showing 41–45 of 45 items'],
    [{ page: 2, limit: 10, total: 45, lastPage: 5 }, undefined, 'Showing 11–20 of 45 items'],
    [{ page: 2, limit: 10, total: 45, lastPage: 5 }, 7, 'Showing 11–17 of 45 items'],
    [{}, undefined, 'Showing 0–0 of 0 items'],
    // A filter that matches none of 9, and an answer without paging that brought one row.
    [{ page: 1, limit: 20, total: 9, lastPage: 1 }, 0, 'Showing 0–0 of 9 items'],
    [{}, 1, 'Showing 1–1 of 1 items'],
  ])('counts the rows of %j (shown %s)', (meta, itemsShown, text) => {
    render(<PaginationBar meta={meta} itemsShown={itemsShown} />);
    expect(screen.getByText(text)).toBeInTheDocument();
  });

  it('disables all four arrows on the only page', () => {
    render(<PaginationBar meta={{ page: 1, limit: 20, total: 0, lastPage: 1 }} />);
    for (const name of ['First page', 'Prev', 'Next', 'Last page']) {
      expect(screen.getByRole('button', { name })).toBeDisabled();
    }
  });

  it('draws the page window with gaps and moves between pages', async () => {
    const onPageChange = vi.fn();
    render(
      <PaginationBar
        meta={{ page: 5, limit: 10, total: 100, lastPage: 10 }}
        onPageChange={onPageChange}
        itemLabel="sales"
      />,
    );
    const numbers = screen
      .getAllByRole('button', { name: /^Page \d+$/ })
      .map((button) => button.textContent);
    expect(numbers).toEqual(['1', '4', '5', '6', '10']);
    expect(screen.getAllByText('…')).toHaveLength(2);
    expect(screen.getByText('Showing 41–50 of 100 sales')).toBeInTheDocument();

    await userEvent.click(screen.getByRole('button', { name: 'First page' }));
    await userEvent.click(screen.getByRole('button', { name: 'Prev' }));
    await userEvent.click(screen.getByRole('button', { name: 'Page 5' }));
    await userEvent.click(screen.getByRole('button', { name: 'Next' }));
    await userEvent.click(screen.getByRole('button', { name: 'Last page' }));
    expect(onPageChange.mock.calls.map(([page]) => page)).toEqual([1, 4, 5, 6, 10]);
    expect(screen.getByRole('button', { name: 'Page 5' })).toHaveAttribute('aria-current', 'page');
  });

  it('offers the page sizes and reports the chosen one as a number', async () => {
    const onLimitChange = vi.fn();
    render(
      <PaginationBar
        meta={{ page: 1, limit: 20, total: 50, lastPage: 3 }}
        onLimitChange={onLimitChange}
      />,
    );
    const select = screen.getByRole('combobox', { name: 'Rows per page' });
    expect(select).toHaveValue('20');
    expect(Array.from((select as HTMLSelectElement).options).map((option) => option.value)).toEqual(
      ['10', '20', '30', '40', '50', '100'],
    );
    await userEvent.selectOptions(select, '50');
    expect(onLimitChange).toHaveBeenCalledWith(50);
  });
});
