import { rowsPage, wholeListMeta } from './client-paging';

describe('paging rows held on the client', () => {
  it('pages 45 rows 20 at a time into 3 pages, the last with 5', () => {
    const many = Array.from({ length: 45 }, (_, n) => n);
    const last = rowsPage(many, 3, 20);
    expect(last.meta).toEqual({ page: 3, limit: 20, total: 45, lastPage: 3 });
    expect(last.rows).toHaveLength(5);
    expect(rowsPage([], 1, 20).meta).toEqual({ page: 1, limit: 20, total: 0, lastPage: 1 });
  });

  it('shows the last page when the page asked for has gone', () => {
    expect(rowsPage([1, 2, 3], 4, 2)).toEqual({
      rows: [3],
      meta: { page: 2, limit: 2, total: 3, lastPage: 2 },
    });
  });

  it('counts a list answered without paging as one page of every row', () => {
    expect(wholeListMeta(['a', 'b', 'c'], 20)).toEqual({
      total: 3,
      page: 1,
      lastPage: 1,
      limit: 20,
    });
  });
});
