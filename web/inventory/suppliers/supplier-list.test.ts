import { buildListResponse } from '../../test/msw/builders';

import { readSupplierPage } from './supplier-list';

const ade = { _id: 's1', name: 'Ade' };
const bola = { _id: 's2', name: 'Bola' };

describe('reading the supplier list', () => {
  it.each([
    [
      'a bare array as the whole list on one page',
      [ade, bola],
      { rows: [ade, bola], meta: { total: 2, page: 1, lastPage: 1, limit: 20 } },
    ],
    [
      'an empty bare array with the current page size',
      [],
      { rows: [], meta: { total: 0, page: 1, lastPage: 1, limit: 20 } },
    ],
    [
      'a paged answer with its own paging',
      buildListResponse([ade], { page: 2, limit: 1, total: 2 }),
      { rows: [ade], meta: { total: 2, page: 2, lastPage: 2, limit: 1 } },
    ],
    [
      'an answer without data or paging as an empty first page',
      {},
      { rows: [], meta: { total: 0, page: 1, lastPage: 1, limit: 20 } },
    ],
  ])('reads %s', (_case, body, expected) => {
    expect(readSupplierPage(body, 20)).toEqual(expected);
  });
});
