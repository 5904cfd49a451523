import {
  catalogFormOf,
  catalogInputOf,
  catalogPriceText,
  catalogTypeBadge,
  emptyCatalogItem,
} from './catalog-item';
import { filterCatalog } from './catalog-list';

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
});
