import { footerRange } from './footer-range';

const paging = (page: number, total: number) => ({
  page,
  limit: 20,
  total,
  lastPage: Math.max(1, Math.ceil(total / 20)),
});

describe('footerRange', () => {
  it.each([
    ['an empty list', paging(1, 0), 0, { first: 0, last: 0, total: 0 }],
    ['a full first page', paging(1, 45), 20, { first: 1, last: 20, total: 45 }],
    ['the short last page', paging(3, 45), 5, { first: 41, last: 45, total: 45 }],
    ['a page with one queued row on top', paging(3, 45), 6, { first: 41, last: 46, total: 46 }],
    [
      'a cached empty page with a row made offline',
      paging(1, 0),
      1,
      { first: 1, last: 1, total: 1 },
    ],
    ['a page that shows none of the total', paging(1, 9), 0, { first: 0, last: 0, total: 9 }],
  ])('counts %s', (_case, meta, rowsShown, range) => {
    expect(footerRange(meta, rowsShown)).toEqual(range);
  });
});
