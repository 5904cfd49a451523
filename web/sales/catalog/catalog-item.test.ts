import {
  catalogFormOf,
  catalogInputOf,
  catalogPriceText,
  catalogTypeBadge,
  emptyCatalogItem,
} from './catalog-item';
import { catalogPage, filterCatalog } from './catalog-list';

const item = (name: string, type?: 'product' | 'service') => ({ _id: name, name, type });

describe('a catalog item', () => {
  it.each([
    [{ currency: 'USD', price: 1500 }, 'USD 1,500'],
    [{ currency: 'NGN', price: 1500 }, '₦1,500'],
    [{ currency: '', price: undefined }, '₦0'],
  ])('shows the price of %j as %s', (fields, expected) => {
    expect(catalogPriceText(fields)).toBe(expected);
  });

  it.each([
    ['service', 'Service', 'badge badge-info'],
    ['product', 'Product', 'badge badge-success'],
    [undefined, 'Product', 'badge badge-success'],
  ] as const)('badges the type %s', (type, text, className) => {
    expect(catalogTypeBadge(type)).toEqual({ text, className });
  });

  it('fills the form from an item, keeping a price of 0 and defaulting what is missing', () => {
    expect(catalogFormOf({ _id: 'x', name: 'Tea', price: 0 })).toEqual({
      ...emptyCatalogItem,
      name: 'Tea',
      price: '0',
    });
    expect(catalogFormOf({ _id: 'x', name: 'Tea' }).price).toBe('');
  });

  it.each([
    ['', 0],
    ['abc', 0],
    ['1500.5', 1500.5],
  ])('saves the typed price %j as %s', (typed, price) => {
    expect(catalogInputOf({ ...emptyCatalogItem, name: 'Tea', price: typed }).price).toBe(price);
  });
});

describe('the catalog list', () => {
  const items = [item('Green tea'), item('Delivery', 'service'), item('Black TEA', 'product')];

  it('finds names holding the search in any case, and filters by type', () => {
    expect(filterCatalog(items, { type: '', search: 'TEA' }).map((i) => i.name)).toEqual([
      'Green tea',
      'Black TEA',
    ]);
    expect(filterCatalog(items, { type: 'service', search: '' }).map((i) => i.name)).toEqual([
      'Delivery',
    ]);
  });

  it('pages 45 items 20 at a time into 3 pages, the last with 5', () => {
    const many = Array.from({ length: 45 }, (_, n) => n);
    const last = catalogPage(many, 3, 20);
    expect(last.meta).toEqual({ page: 3, limit: 20, total: 45, lastPage: 3 });
    expect(last.rows).toHaveLength(5);
    expect(catalogPage([], 1, 20).meta).toEqual({ page: 1, limit: 20, total: 0, lastPage: 1 });
  });

  it('shows the last page when the page asked for has gone', () => {
    expect(catalogPage([1, 2, 3], 4, 2)).toEqual({
      rows: [3],
      meta: { page: 2, limit: 2, total: 3, lastPage: 2 },
    });
  });
});
