import { describe, expect, it } from 'vitest';

import { counterSale } from '../counter-sale';
import { pdfCheck } from '../pdf-check';
import { serviceHarness } from '../test-harness';

const now = Date.parse('2026-03-10T12:00:00Z');
const harness = serviceHarness({ now: () => now });
const { call, signIn } = harness;

interface Shop {
  token: string;
  branchId: string;
  otherBranchId: string;
  categoryId: string;
}

async function shop(who: 'owner' | 'manager' | 'attendant' = 'owner'): Promise<Shop> {
  const { accessToken: token, user } = await signIn(who);
  const owner = who === 'owner' ? token : (await signIn('owner')).accessToken;
  const branches = (await call('GET', '/branches', owner)).body;
  const list = (Array.isArray(branches) ? branches : branches.data) as { _id: string }[];
  const categories = (await call('GET', '/categories/business', owner)).body as { _id: string }[];
  const branchId = user.branchId ?? list[0]?._id ?? '';
  return {
    token,
    branchId,
    otherBranchId: list.find((branch) => branch._id !== branchId)?._id ?? '',
    categoryId: categories[0]?._id ?? '',
  };
}

/** An item counted in cartons of 12 and loose pieces, as the stock form sends it. */
function itemBody(s: Shop, fields: Record<string, unknown> = {}) {
  return {
    name: 'Tiger Nut Oil 1L',
    branchId: s.branchId,
    category: s.categoryId,
    size: '1L',
    totalQuantity: 29,
    quantityInCarton: 2,
    itemsPerCarton: 12,
    buyingPricePerCarton: 24000,
    sellingPricePerCarton: 27000,
    quantityInRoll: 0,
    itemsPerRoll: 1,
    buyingPricePerRoll: 0,
    sellingPricePerRoll: 0,
    quantityInPack: 0,
    itemsPerPack: 1,
    buyingPricePerPack: 0,
    sellingPricePerPack: 0,
    itemsPerBox: 1,
    buyingPricePerBox: 0,
    sellingPricePerBox: 0,
    quantityInPiece: 5,
    buyingPricePerPiece: 2000,
    sellingPricePerPiece: 2400,
    barcode: null,
    barcodeSource: null,
    ...fields,
  };
}

async function newItem(s: Shop, fields: Record<string, unknown> = {}) {
  const created = await call('POST', '/inventory', s.token, itemBody(s, fields));
  expect(created.status).toBe(201);
  return created.body as { _id: string; barcode: string | null; totalQuantity: number };
}

async function sell(
  s: Shop,
  itemId: string,
  packageType: string,
  quantity: number,
  price: number,
  globalDiscount = 0,
) {
  const sold = await call(
    'POST',
    '/sales',
    s.token,
    counterSale({
      items: [{ itemId, quantity, packageType, sellingPrice: price, discount: 0 }],
      branchId: s.branchId,
      globalDiscount,
    }),
  );
  expect(sold.status).toBe(201);
  return sold.body as { _id: string; invoiceNo: string };
}

const history = async (s: Shop, itemId: string) =>
  (await call('GET', `/inventory/${itemId}/history`, s.token)).body as Record<string, unknown>[];

describe('stock items', () => {
  it('counts the total from the units, reads it back filled in, and finds it by its filters', async () => {
    const s = await shop();
    const item = await newItem(s, { totalQuantity: 999 });
    expect(item.totalQuantity).toBe(29);

    const read = await call('GET', `/inventory/${item._id}`, s.token);
    expect(read.body).toMatchObject({
      name: 'Tiger Nut Oil 1L',
      branchId: { _id: s.branchId },
      category: { _id: s.categoryId },
      barcode: null,
      barcodeSource: null,
    });

    const listed = async (query: string) =>
      ((await call('GET', `/inventory?${query}`, s.token)).body.data as { _id: string }[]).map(
        (row) => row._id,
      );
    expect(await listed(`search=tiger%20nut&branchId=${s.branchId}`)).toEqual([item._id]);
    expect(await listed(`search=tiger%20nut&branchId=${s.otherBranchId}`)).toEqual([]);
    expect(await listed(`search=tiger%20nut&category=${s.categoryId}`)).toEqual([item._id]);
    expect(await listed('search=tiger%20nut&barcodeStatus=added')).toEqual([]);
    expect(await listed('search=tiger%20nut&barcodeStatus=missing')).toEqual([item._id]);
  });

  it('changes only the fields an update sends and recounts the total', async () => {
    const s = await shop();
    const item = await newItem(s);
    const updated = await call('PATCH', `/inventory/${item._id}`, s.token, {
      quantityInPiece: 0,
      sellingPricePerPiece: 0,
    });
    expect(updated.status).toBe(200);
    expect(updated.body).toMatchObject({
      totalQuantity: 24,
      quantityInPiece: 0,
      sellingPricePerPiece: 0,
      sellingPricePerCarton: 27000,
      size: '1L',
    });
  });

  it('keeps a manufacturer code unique, issues locked codes, and removes either', async () => {
    const s = await shop();
    const first = await newItem(s, { barcode: '5901234123457', barcodeSource: 'MANUFACTURER' });
    expect(first.barcode).toBe('5901234123457');

    const clash = await call('POST', '/inventory', s.token, {
      ...itemBody(s, { name: 'Copy' }),
      barcode: '5901234123457',
      barcodeSource: 'MANUFACTURER',
    });
    expect(clash.status).toBe(409);

    const issued = await call('POST', `/inventory/${first._id}/barcode/generate`, s.token);
    expect(issued.body.barcodeSource).toBe('NORVANE_GENERATED');
    expect(issued.body.barcode).toMatch(/^2\d{12}$/);
    const edit = await call('PATCH', `/inventory/${first._id}/barcode`, s.token, {
      barcode: '123',
      barcodeSource: 'MANUFACTURER',
    });
    expect(edit.status).toBe(409);

    // Saving the item form in generate mode with the issued code keeps it.
    const saved = await call('PATCH', `/inventory/${first._id}`, s.token, {
      barcode: issued.body.barcode,
      barcodeSource: 'NORVANE_GENERATED',
    });
    expect(saved.body.barcode).toBe(issued.body.barcode);

    const removed = await call('PATCH', `/inventory/${first._id}/barcode`, s.token, {
      barcode: null,
      barcodeSource: null,
    });
    expect(removed.body).toMatchObject({ barcode: null, barcodeSource: null });
    const looked = await call('GET', `/inventory/lookup/barcode/${issued.body.barcode}`, s.token);
    expect(looked.status).toBe(404);
  });

  it('issues a code when an item is created in generate mode without one', async () => {
    const s = await shop();
    const item = await newItem(s, { barcode: null, barcodeSource: 'NORVANE_GENERATED' });
    expect(item.barcode).toMatch(/^2\d{12}$/);
  });

  it('renders a label as a PDF with one page per copy, from 1 to 100 copies', async () => {
    const s = await shop();
    const item = await newItem(s, {
      name: 'Ọ̀gẹ̀dẹ̀ (plantain) chips',
      barcodeSource: 'NORVANE_GENERATED',
    });
    const label = async (query: string) =>
      fetch(`${harness.service.apiUrl}/inventory/${item._id}/barcode/label.pdf?${query}`, {
        headers: { authorization: `Bearer ${s.token}` },
      });

    for (const copies of [1, 3, 100]) {
      const answer = await label(`copies=${copies}`);
      expect(answer.headers.get('content-type')).toBe('application/pdf');
      expect(pdfCheck(new Uint8Array(await answer.arrayBuffer()))).toEqual({
        problems: [],
        pages: copies,
      });
    }
    expect((await label('copies=0')).status).toBe(400);
    expect((await label('copies=101')).status).toBe(400);

    const plain = await newItem(s, { name: 'No code' });
    const missing = await fetch(
      `${harness.service.apiUrl}/inventory/${plain._id}/barcode/label.pdf`,
      {
        headers: { authorization: `Bearer ${s.token}` },
      },
    );
    expect(missing.status).toBe(422);
  });

  it('deletes an item with its history, for managers only', async () => {
    const s = await shop();
    const attendant = await shop('attendant');
    const item = await newItem(s);
    expect((await call('DELETE', `/inventory/${item._id}`, attendant.token)).status).toBe(403);
    expect((await call('DELETE', `/inventory/${item._id}`, s.token)).status).toBe(200);
    expect((await call('GET', `/inventory/${item._id}/history`, s.token)).status).toBe(404);
  });
});

describe('stock adjustments and the item history', () => {
  it.each([
    ['increase', 10, 39],
    ['decrease', 4, 25],
    ['decrease', 50, 0],
    ['reset', 7, 7],
  ])('%s by %s leaves %s pieces and logs who did it', async (adjustmentType, quantity, total) => {
    const s = await shop();
    const item = await newItem(s);
    const adjusted = await call('POST', `/inventory/${item._id}/adjust-stock`, s.token, {
      adjustmentType,
      quantity,
      reason: 'Physical count correction',
      notes: 'Shelf 3',
    });
    expect(adjusted.body.totalQuantity).toBe(total);
    const [entry] = await history(s, item._id);
    expect(entry).toMatchObject({
      adjustmentType,
      quantity,
      previousQuantity: 29,
      updatedQuantity: total,
      reason: 'Physical count correction',
      notes: 'Shelf 3',
      updatedBy: { name: expect.any(String) },
    });
    const details = await call('GET', `/inventory/${item._id}/details`, s.token);
    expect(details.body.stats).toEqual({
      totalAdjustments: 1,
      totalIncreased: Math.max(0, total - 29),
      totalDecreased: Math.max(0, 29 - total),
    });
  });

  it('refuses an adjustment without a reason or with a part piece', async () => {
    const s = await shop();
    const item = await newItem(s);
    const path = `/inventory/${item._id}/adjust-stock`;
    expect(
      (await call('POST', path, s.token, { adjustmentType: 'increase', quantity: 1, reason: '' }))
        .status,
    ).toBe(400);
    expect(
      (
        await call('POST', path, s.token, {
          adjustmentType: 'increase',
          quantity: 1.5,
          reason: 'x',
        })
      ).status,
    ).toBe(400);
    expect(await history(s, item._id)).toEqual([]);
  });

  it('lets the expiry right write stock off, and nothing else', async () => {
    const owner = await shop();
    const item = await newItem(owner);
    const attendant = await signIn('attendant');
    const path = `/inventory/${item._id}/adjust-stock`;
    const writeOff = {
      adjustmentType: 'reset',
      quantity: 0,
      reason: 'Marked as removed (expired)',
    };
    const recount = { adjustmentType: 'reset', quantity: 3, reason: 'Physical count correction' };
    expect((await call('POST', path, attendant.accessToken, writeOff)).status).toBe(403);

    await call('PATCH', `/users/${attendant.user._id}/permissions`, owner.token, {
      permissions: { view_expiry: true, manage_expiry: true, view_inventory: true },
    });
    expect((await call('POST', path, attendant.accessToken, recount)).status).toBe(403);
    const written = await call('POST', path, attendant.accessToken, writeOff);
    expect(written.body.totalQuantity).toBe(0);
  });

  it('logs a sale and its deletion in the history of each item it changed', async () => {
    const s = await shop();
    const item = await newItem(s);
    const sale = await sell(s, item._id, 'carton', 1, 27000);
    const sold = await history(s, item._id);
    expect(sold[0]).toMatchObject({
      adjustmentType: 'decrease',
      quantity: 12,
      previousQuantity: 29,
      updatedQuantity: 17,
      reason: `Sold on ${sale.invoiceNo}`,
    });
    expect((await call('DELETE', `/sales/${sale._id}`, s.token)).status).toBe(200);
    const [returned] = await history(s, item._id);
    expect(returned).toMatchObject({
      adjustmentType: 'increase',
      previousQuantity: 17,
      updatedQuantity: 29,
      reason: `Sale ${sale.invoiceNo} deleted`,
    });
  });
});

describe('expiry tracking', () => {
  it('lists items by expiry window and counts them per window and branch', async () => {
    const s = await shop();
    const expiring = (days: number) => new Date(now + days * 86_400_000).toISOString().slice(0, 10);
    const soon = await newItem(s, { name: 'Kunu soon', expiryDate: expiring(5) });
    const past = await newItem(s, { name: 'Kunu past', expiryDate: expiring(-3) });
    await newItem(s, { name: 'Kunu later', expiryDate: expiring(45) });
    await newItem(s, { name: 'Kunu never' });

    const rows = async (query: string) =>
      (
        (await call('GET', `/inventory/expiry?search=kunu%20&${query}`, s.token)).body.data as {
          name: string;
        }[]
      ).map((row) => row.name);
    expect(await rows('')).toEqual(['Kunu past', 'Kunu soon', 'Kunu later']);
    expect(await rows('range=expired')).toEqual(['Kunu past']);
    expect(await rows('range=1w')).toEqual(['Kunu soon']);
    expect(await rows('range=2m')).toEqual(['Kunu soon', 'Kunu later']);
    expect(await rows(`branchId=${s.otherBranchId}`)).toEqual([]);

    const listed = await call('GET', `/inventory/expiry?search=kunu%20soon`, s.token);
    expect(listed.body.data[0]).toMatchObject({
      _id: soon._id,
      daysRemaining: 5,
      totalQuantity: 29,
      barcode: '',
      category: { _id: s.categoryId },
    });

    const summary = async (branchId: string) =>
      (await call('GET', `/inventory/expiry/summary?branchId=${branchId}`, s.token)).body;
    const before = await summary(s.otherBranchId);
    const counts = await summary(s.branchId);
    const expired = await rows('range=expired');
    await call('POST', `/inventory/${past._id}/adjust-stock`, s.token, {
      adjustmentType: 'reset',
      quantity: 0,
      reason: 'Marked as removed (expired)',
    });
    // A write-off leaves the item monitored: its date has not changed.
    expect(await rows('range=expired')).toEqual(expired);
    expect(await summary(s.branchId)).toEqual(counts);
    expect(counts.expired).toBeGreaterThanOrEqual(1);
    expect(counts.expiringIn1Week).toBeGreaterThanOrEqual(1);
    expect(counts.expiringIn3Months).toBeGreaterThanOrEqual(counts.expiringIn2Months);
    expect(await summary(s.otherBranchId)).toEqual(before);
  });
});

describe('categories', () => {
  it('sends the whole list unpaged and one page when asked, and keeps names unique', async () => {
    const s = await shop();
    const whole = (await call('GET', '/categories/business', s.token)).body;
    expect(Array.isArray(whole)).toBe(true);
    const paged = (await call('GET', '/categories/business?page=2&limit=3', s.token)).body;
    expect(paged.meta).toEqual({
      page: 2,
      limit: 3,
      total: whole.length,
      lastPage: Math.ceil(whole.length / 3),
    });
    expect(paged.data).toEqual(whole.slice(3, 6));

    const created = await call('POST', '/categories/business', s.token, {
      name: 'Frozen Foods',
      description: '',
      isActive: true,
    });
    expect(created.status).toBe(201);
    const twice = await call('POST', '/categories/business', s.token, {
      name: 'frozen foods',
      isActive: true,
    });
    expect(twice.status).toBe(409);
    const renamed = await call('PUT', `/categories/business/${created.body._id}`, s.token, {
      name: 'Frozen',
      description: 'Fish and chicken',
      isActive: false,
    });
    expect(renamed.body).toMatchObject({ name: 'Frozen', isActive: false });
  });

  it('leaves the items of a deleted category uncategorized', async () => {
    const s = await shop();
    const category = await call('POST', '/categories/business', s.token, {
      name: 'Seasonal',
      isActive: true,
    });
    const item = await newItem(s, { category: category.body._id });
    await call('DELETE', `/categories/business/${category.body._id}`, s.token);
    expect((await call('GET', `/inventory/${item._id}`, s.token)).body.category).toBeNull();
  });
});

describe('analytics', () => {
  it('values the stock on hand at its buying prices', async () => {
    const s = await shop();
    const item = await newItem(s, { name: 'Zobo Drink 50cl' });
    const answer = (await call('GET', `/inventory/analytics/stock?branchId=${s.branchId}`, s.token))
      .body;
    const row = answer.items.find((entry: { _id: string }) => entry._id === item._id);
    // Two cartons at their own price, five pieces at the piece price.
    expect(row).toMatchObject({ quantity: 29, buyingPrice: 2000, sumBuyingPrice: 58000 });
    const other = (
      await call('GET', `/inventory/analytics/stock?branchId=${s.otherBranchId}`, s.token)
    ).body;
    expect(other.items.some((entry: { _id: string }) => entry._id === item._id)).toBe(false);
    expect(answer.summary.itemsCount).toBe(answer.items.length);
  });

  it('sums what an item sold for and its profit in the period', async () => {
    const s = await shop();
    const item = await newItem(s, { name: 'Zobo Drink 50cl' });
    await sell(s, item._id, 'carton', 1, 27000);
    await sell(s, item._id, 'piece', 2, 2400);
    const analytics = async (query: string) =>
      (await call('GET', `/sales/analytics/available-items?${query}`, s.token)).body;
    const row = (await analytics('startDate=2026-03-10')).items.find(
      (entry: { _id: string }) => entry._id === item._id,
    );
    expect(row).toMatchObject({
      quantitySold: 14,
      sumAmount: 31800,
      sumProfit: 31800 - 14 * 2000,
    });
    const later = await analytics('startDate=2026-03-11');
    expect(later.items).toEqual([]);
    expect(later.summary).toEqual({
      itemsCount: 0,
      totalQuantitySold: 0,
      totalSalesAmount: 0,
      totalProfit: 0,
    });
  });
});

describe('top sellers', () => {
  it('count pieces whatever unit they went in and what they fetched after discounts, like the sales analytics', async () => {
    const s = await shop();
    const item = await newItem(s, { name: 'Zobo Drink 50cl', quantityInCarton: 20 });
    // Three cartons of 12 with ₦2,000 off the whole sale, and two loose pieces.
    await sell(s, item._id, 'carton', 3, 270000, 2000);
    await sell(s, item._id, 'piece', 2, 2400);
    const pieces = 3 * 12 + 2;
    const revenue = 3 * 270000 - 2000 + 2 * 2400;

    const analytics = (
      await call('GET', '/sales/analytics/available-items?startDate=2026-03-10', s.token)
    ).body.items.find((row: { _id: string }) => row._id === item._id);
    expect(analytics).toMatchObject({ quantitySold: pieces, sumAmount: revenue });
    const dashboard = (await call('GET', '/analytics/dashboard', s.token)).body;
    expect(dashboard.topSellingItems[0]).toEqual({
      id: item._id,
      name: 'Zobo Drink 50cl',
      quantitySold: pieces,
      revenue,
    });
    const branch = (await call('GET', `/branches/${s.branchId}/metrics`, s.token)).body;
    expect(branch.topItems[0]).toEqual({
      _id: 'Zobo Drink 50cl',
      totalQty: pieces,
      totalRevenue: revenue,
    });
  });
});

describe("a fashion studio's sales analytics", () => {
  it('counts the studio counter sales, which belong to no branch', async () => {
    const { accessToken: token } = await signIn('fashion');
    const stock = (await call('GET', '/fashion/inventory', token)).body.data as {
      _id: string;
      name: string;
      sellingPrice: number;
    }[];
    const cap = stock.find((item) => item.name === 'Fila Cap (Abeti Aja)');
    if (!cap) throw new Error('the studio has no cap');
    const sold = await call('POST', '/fashion/sales', token, {
      items: [{ inventoryId: cap._id, quantity: 2, sellingPrice: cap.sellingPrice, discount: 0 }],
      totalAmount: 2 * cap.sellingPrice,
      totalProfit: 0,
      totalDiscount: 0,
      paymentMethod: 'cash',
    });
    expect(sold.status).toBe(201);

    const answer = (
      await call('GET', '/sales/analytics/available-items?startDate=2026-03-10', token)
    ).body;
    expect(answer.items).toEqual([
      expect.objectContaining({
        _id: cap._id,
        name: 'Fila Cap (Abeti Aja)',
        quantitySold: 2,
        sumAmount: 2 * cap.sellingPrice,
      }),
    ]);
    expect(answer.summary).toMatchObject({ itemsCount: 1, totalQuantitySold: 2 });
  });
});
