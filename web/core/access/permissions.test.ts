import {
  cataloguePermissionKeys,
  fashionPermissionKeys,
  isBusinessManagementPage,
  pagePermissionFor,
  permissionCatalogue,
} from './permissions';

describe('permissionCatalogue', () => {
  it('offers 25 keys in eight groups, in the editor order, without the fashion keys', () => {
    expect(permissionCatalogue.map((group) => [group.label, group.permissions.length])).toEqual([
      ['Reports & Analytics', 2],
      ['Inventory', 4],
      ['Sales & POS', 3],
      ['Finance', 4],
      ['Documents', 4],
      ['Clients & Catalog', 4],
      ['Suppliers', 2],
      ['Customers', 2],
    ]);
    expect(new Set(cataloguePermissionKeys).size).toBe(25);
    for (const key of fashionPermissionKeys) expect(cataloguePermissionKeys).not.toContain(key);
  });
});

describe('pagePermissionFor', () => {
  it.each([
    ['pos', 'create_sales'],
    ['fashion_pos', 'create_sales'],
    ['sale_detail:abc', 'view_sales_history'],
    ['customer_detail:c1', 'view_customers'],
    ['item_detail:i1', 'view_inventory'],
    ['barcode_management', 'view_inventory'],
    ['creditors', 'view_debtors'],
    ['debtors', 'view_debtors'],
    ['fashion_designs', 'manage_fashion_designs'],
    ['fashion_analytics', 'view_fashion_analytics'],
    ['dashboard', undefined],
    ['settings', undefined],
    ['billing', undefined],
    ['branches', undefined],
    ['branch_detail:b1', undefined],
    ['toString', undefined],
  ])('%s needs %s', (pageId, key) => {
    expect(pagePermissionFor(pageId)).toBe(key);
  });
});

describe('isBusinessManagementPage', () => {
  it.each([
    ['branches', true],
    ['branch_detail:b7', true],
    ['staff_management', true],
    ['staff_permissions', true],
    ['audit_logs', true],
    ['settings', false],
    ['branch_detail', false],
  ])('%s → %s', (pageId, expected) => {
    expect(isBusinessManagementPage(pageId)).toBe(expected);
  });
});
