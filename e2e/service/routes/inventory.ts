import { issueStoreBarcode } from '../barcodes';
import type { Db } from '../db';
import { conflict, notFound, unprocessable } from '../errors';
import { actorOf, deleted, ownedOr404, type Actor, type IdParams, type Routes } from '../http';
import { barcodeLabelPdf } from '../label-pdf';
import { matchesSearch, pageOf, readPage } from '../paging';
import { hasPermission, requirePermission } from '../permissions';
import {
  adjustmentTypes,
  type AdjustmentType,
  type BarcodeSource,
  type InventoryRecord,
  type UnitCounts,
  type UnitPrices,
} from '../records';
import {
  daysRemaining,
  expiryRanges,
  expirySummary,
  inExpiryRange,
  stockAnalytics,
} from '../reports';
import type { ServiceState } from '../state';
import { setTotal, totalPieces } from '../stock';
import { BodyReader, QueryReader } from '../validate';
import { itemView } from '../views';

const countFields = [
  'quantityInCarton',
  'quantityInRoll',
  'quantityInPack',
  'quantityInPiece',
] as const;
const perUnitFields = ['itemsPerCarton', 'itemsPerRoll', 'itemsPerPack', 'itemsPerBox'] as const;
const priceFields = [
  'buyingPricePerCarton',
  'buyingPricePerRoll',
  'buyingPricePerPack',
  'buyingPricePerBox',
  'buyingPricePerPiece',
  'sellingPricePerCarton',
  'sellingPricePerRoll',
  'sellingPricePerPack',
  'sellingPricePerBox',
  'sellingPricePerPiece',
] as const satisfies readonly (keyof UnitPrices)[];

type ItemFields = Partial<Omit<InventoryRecord, '_id' | 'businessId' | 'createdAt' | 'updatedAt'>>;

/** The item fields of a create (every field, defaults for the missing) or an update (those sent). */
function readItem(db: Db, actor: Actor, body: BodyReader, creating: boolean): ItemFields {
  const fields: ItemFields = {};
  const wants = (key: string) => creating || body.has(key);
  if (wants('name')) fields.name = body.text('name', { required: true });
  if (wants('size')) fields.size = body.text('size');
  if (wants('batchNumber')) fields.batchNumber = body.text('batchNumber');
  if (wants('expiryDate')) fields.expiryDate = body.day('expiryDate') || null;
  for (const key of countFields) if (wants(key)) fields[key] = body.number(key, { min: 0 });
  for (const key of priceFields) if (wants(key)) fields[key] = body.number(key, { min: 0 });
  // A unit holds at least one piece; 0 means the unit is not used.
  for (const key of perUnitFields) if (wants(key)) fields[key] = body.number(key, { min: 0 }) || 1;
  const branchId = wants('branchId') ? body.text('branchId', { required: true }) : undefined;
  const category = wants('category') ? body.text('category') : undefined;
  const sentTotal = body.has('totalQuantity')
    ? body.number('totalQuantity', { min: 0 })
    : undefined;
  body.done();

  if (branchId !== undefined)
    fields.branchId = ownedOr404(db.branches, branchId, actor, 'Branch')._id;
  if (category !== undefined) {
    fields.category =
      category === '' ? null : ownedOr404(db.categories, category, actor, 'Category')._id;
  }
  // A caller that counts only in pieces sends the total alone.
  if (creating && sentTotal !== undefined && !countFields.some((key) => body.has(key))) {
    fields.quantityInPiece = sentTotal;
  }
  return fields;
}

function barcodeTaken(db: Db, item: InventoryRecord | undefined, businessId: string, code: string) {
  return db.items.where(
    (other) => other.businessId === businessId && other.barcode === code && other._id !== item?._id,
  )[0];
}

function issueBarcode(db: Db): string {
  const taken = new Set(db.items.all().flatMap((item) => (item.barcode ? [item.barcode] : [])));
  const issued = db.items.where((item) => item.barcodeSource === 'NORVANE_GENERATED').length;
  return issueStoreBarcode(taken, issued + 1);
}

/** Where the item's code comes from after this change; service-issued codes are locked. */
function resolveBarcode(
  db: Db,
  actor: Actor,
  current: InventoryRecord | undefined,
  body: BodyReader,
): Pick<InventoryRecord, 'barcode' | 'barcodeSource'> | undefined {
  if (!body.has('barcode') && !body.has('barcodeSource')) {
    return current ? undefined : { barcode: null, barcodeSource: null };
  }
  const rawSource = body.fields.barcodeSource;
  const source: BarcodeSource | undefined =
    rawSource === null
      ? null
      : body.oneOf('barcodeSource', ['MANUFACTURER', 'NORVANE_GENERATED'] as const);
  const code = body.nullableText('barcode');
  body.done();
  const locked = current?.barcodeSource === 'NORVANE_GENERATED' ? current.barcode : null;

  if (source === 'NORVANE_GENERATED') {
    if (code !== null && code !== locked) {
      throw conflict('Norvane barcodes are issued by the service and cannot be chosen.');
    }
    return { barcode: locked ?? issueBarcode(db), barcodeSource: 'NORVANE_GENERATED' };
  }
  if (code === null) return { barcode: null, barcodeSource: null };
  if (locked && code !== locked) {
    throw conflict('This item has a locked Norvane barcode. Remove it before assigning another.');
  }
  if (locked) return { barcode: locked, barcodeSource: 'NORVANE_GENERATED' };
  const other = barcodeTaken(db, current, actor.business._id, code);
  if (other) throw conflict(`Barcode ${code} is already used by ${other.name}.`);
  return { barcode: code, barcodeSource: 'MANUFACTURER' };
}

function adjustmentStats(state: ServiceState, itemId: string) {
  const records = state.db.adjustments.where((a) => a.itemId === itemId);
  const change = (a: { updatedQuantity: number; previousQuantity: number }) =>
    a.updatedQuantity - a.previousQuantity;
  return {
    totalAdjustments: records.length,
    totalIncreased: records.reduce((sum, a) => sum + Math.max(0, change(a)), 0),
    totalDecreased: records.reduce((sum, a) => sum + Math.max(0, -change(a)), 0),
  };
}

export const inventoryRoutes: Routes = (app, state) => {
  const view = (item: InventoryRecord) => itemView(state.db, item);
  const itemsOf = (actor: Actor) =>
    state.db.items.where((item) => item.businessId === actor.business._id);

  app.get('/inventory', async (request) => {
    const actor = actorOf(request);
    const query = new QueryReader(request.query);
    const page = readPage(query);
    const search = query.text('search');
    const category = query.text('category');
    const branchId = query.text('branchId');
    const barcodeStatus = query.oneOf('barcodeStatus', ['added', 'missing'] as const);
    const barcodeSource = query.oneOf('barcodeSource', [
      'MANUFACTURER',
      'NORVANE_GENERATED',
    ] as const);
    query.done();
    const rows = itemsOf(actor)
      .filter((item) => {
        const categoryName = item.category ? state.db.categories.get(item.category)?.name : '';
        return (
          (!branchId || item.branchId === branchId) &&
          (!category || item.category === category) &&
          (!barcodeStatus || (barcodeStatus === 'added') === (item.barcode !== null)) &&
          (!barcodeSource || item.barcodeSource === barcodeSource) &&
          matchesSearch(search, item.name, item.barcode, item.size, item.batchNumber, categoryName)
        );
      })
      .sort((a, b) => a.name.localeCompare(b.name));
    const result = pageOf(rows, page);
    return { ...result, data: result.data.map(view) };
  });

  app.get<{ Params: { code: string } }>('/inventory/lookup/barcode/:code', async (request) => {
    const actor = actorOf(request);
    const code = request.params.code.trim();
    const item = itemsOf(actor).find((candidate) => candidate.barcode === code);
    if (!item) throw notFound(`No item found for barcode "${code}"`);
    return view(item);
  });

  app.get('/inventory/analytics/stock', async (request) => {
    const query = new QueryReader(request.query);
    return stockAnalytics(
      state.db,
      actorOf(request).business._id,
      query.text('branchId') || undefined,
    );
  });

  app.get('/inventory/expiry', async (request) => {
    const actor = actorOf(request);
    const query = new QueryReader(request.query);
    const page = readPage(query);
    const search = query.text('search');
    const branchId = query.text('branchId');
    const category = query.text('category');
    const range = query.oneOf('range', expiryRanges);
    query.done();
    const today = state.today();
    const rows = itemsOf(actor)
      .filter((item) => item.expiryDate !== null)
      .filter(
        (item) =>
          (!branchId || item.branchId === branchId) &&
          (!category || item.category === category) &&
          (!range || inExpiryRange(daysRemaining(item, today), range)) &&
          matchesSearch(search, item.name, item.batchNumber, item.barcode),
      )
      .sort((a, b) => (a.expiryDate ?? '').localeCompare(b.expiryDate ?? ''));
    const result = pageOf(rows, page);
    return {
      ...result,
      data: result.data.map((item) => {
        const full = view(item);
        return {
          _id: item._id,
          name: item.name,
          category: full.category,
          branchId: full.branchId,
          barcode: item.barcode ?? '',
          batchNumber: item.batchNumber,
          expiryDate: item.expiryDate,
          daysRemaining: daysRemaining(item, today),
          totalQuantity: item.totalQuantity,
        };
      }),
    };
  });

  app.get('/inventory/expiry/summary', async (request) => {
    const branchId = new QueryReader(request.query).text('branchId');
    const items = itemsOf(actorOf(request)).filter(
      (item) => !branchId || item.branchId === branchId,
    );
    return expirySummary(items, state.today());
  });

  app.get<IdParams>('/inventory/:id', async (request) =>
    view(ownedOr404(state.db.items, request.params.id, actorOf(request), 'Item')),
  );

  app.get<IdParams>('/inventory/:id/details', async (request) => {
    const item = ownedOr404(state.db.items, request.params.id, actorOf(request), 'Item');
    return { ...view(item), stats: adjustmentStats(state, item._id) };
  });

  app.get<IdParams>('/inventory/:id/history', async (request) => {
    const item = ownedOr404(state.db.items, request.params.id, actorOf(request), 'Item');
    return (
      state.db.adjustments
        .where((a) => a.itemId === item._id)
        // Newest first; of entries made in the same instant, the one logged last.
        .sort((a, b) => b.createdAt.localeCompare(a.createdAt) || b._id.localeCompare(a._id))
        .map(({ businessId: _businessId, updatedBy, ...record }) => {
          const user = state.db.users.get(updatedBy);
          return { ...record, updatedBy: user ? { _id: user._id, name: user.name } : null };
        })
    );
  });

  app.post('/inventory', async (request, reply) => {
    const actor = actorOf(request);
    requirePermission(actor.user, 'manage_inventory');
    const body = BodyReader.of(request.body);
    const fields = readItem(state.db, actor, body, true);
    const barcode = resolveBarcode(state.db, actor, undefined, body);
    const at = state.nowIso();
    const draft = { ...fields, ...barcode, currency: 'NGN' } as InventoryRecord;
    const item = state.db.items.insert({
      ...draft,
      _id: state.db.ids.next(),
      businessId: actor.business._id,
      totalQuantity: totalPieces(draft),
      createdAt: at,
      updatedAt: at,
    });
    reply.code(201);
    return view(item);
  });

  app.patch<IdParams>('/inventory/:id', async (request) => {
    const actor = actorOf(request);
    requirePermission(actor.user, 'manage_inventory');
    const item = ownedOr404(state.db.items, request.params.id, actor, 'Item');
    const body = BodyReader.of(request.body);
    const fields = readItem(state.db, actor, body, false);
    const barcode = resolveBarcode(state.db, actor, item, body);
    Object.assign(item, fields, barcode, { updatedAt: state.nowIso() });
    item.totalQuantity = totalPieces(item);
    return view(item);
  });

  app.delete<IdParams>('/inventory/:id', async (request) => {
    const actor = actorOf(request);
    requirePermission(actor.user, 'manage_inventory');
    const item = ownedOr404(state.db.items, request.params.id, actor, 'Item');
    state.db.items.delete(item._id);
    for (const record of state.db.adjustments.where((a) => a.itemId === item._id)) {
      state.db.adjustments.delete(record._id);
    }
    return deleted('Item');
  });

  app.post<IdParams>('/inventory/:id/adjust-stock', async (request) => {
    const actor = actorOf(request);
    const item = ownedOr404(state.db.items, request.params.id, actor, 'Item');
    const body = BodyReader.of(request.body);
    const adjustmentType = body.oneOf('adjustmentType', adjustmentTypes, { required: true });
    const quantity = body.number('quantity', { required: true, min: 0, integer: true });
    const reason = body.text('reason', { required: true });
    const notes = body.text('notes');
    body.done();
    // Writing expired goods off is the expiry screen's own right.
    const writeOff = adjustmentType === 'reset' && quantity === 0;
    if (!(writeOff && hasPermission(actor.user, 'manage_expiry'))) {
      requirePermission(actor.user, 'manage_inventory');
    }
    const previous = totalPieces(item);
    const type = adjustmentType as AdjustmentType;
    const target =
      type === 'increase'
        ? previous + quantity
        : type === 'decrease'
          ? Math.max(0, previous - quantity)
          : quantity;
    const at = state.nowIso();
    Object.assign(item, setTotal(item as UnitCounts, target), { updatedAt: at });
    state.db.adjustments.insert({
      _id: state.db.ids.next(),
      businessId: actor.business._id,
      itemId: item._id,
      adjustmentType: type,
      quantity,
      previousQuantity: previous,
      updatedQuantity: item.totalQuantity,
      reason,
      notes,
      updatedBy: actor.user._id,
      createdAt: at,
    });
    return view(item);
  });

  app.patch<IdParams>('/inventory/:id/barcode', async (request) => {
    const actor = actorOf(request);
    requirePermission(actor.user, 'manage_inventory');
    const item = ownedOr404(state.db.items, request.params.id, actor, 'Item');
    const body = BodyReader.of(request.body);
    const code = body.nullableText('barcode');
    const rawSource = body.fields.barcodeSource;
    if (rawSource !== null && rawSource !== undefined && rawSource !== 'MANUFACTURER') {
      body.problem('barcodeSource must be MANUFACTURER or null');
    }
    body.done();
    if (code === null) {
      Object.assign(item, { barcode: null, barcodeSource: null, updatedAt: state.nowIso() });
      return view(item);
    }
    if (item.barcodeSource === 'NORVANE_GENERATED' && code !== item.barcode) {
      throw conflict('Norvane-generated barcodes cannot be edited, only removed.');
    }
    const other = barcodeTaken(state.db, item, actor.business._id, code);
    if (other) throw conflict(`Barcode ${code} is already used by ${other.name}.`);
    Object.assign(item, {
      barcode: code,
      barcodeSource:
        item.barcodeSource === 'NORVANE_GENERATED' ? item.barcodeSource : 'MANUFACTURER',
      updatedAt: state.nowIso(),
    });
    return view(item);
  });

  app.post<IdParams>('/inventory/:id/barcode/generate', async (request) => {
    const actor = actorOf(request);
    requirePermission(actor.user, 'manage_inventory');
    const item = ownedOr404(state.db.items, request.params.id, actor, 'Item');
    if (item.barcodeSource !== 'NORVANE_GENERATED' || !item.barcode) {
      Object.assign(item, {
        barcode: issueBarcode(state.db),
        barcodeSource: 'NORVANE_GENERATED',
        updatedAt: state.nowIso(),
      });
    }
    return view(item);
  });

  app.get<IdParams>('/inventory/:id/barcode/label.pdf', async (request, reply) => {
    const item = ownedOr404(state.db.items, request.params.id, actorOf(request), 'Item');
    const query = new QueryReader(request.query);
    const copies = query.int('copies', 1, 1, 100);
    query.done();
    if (!item.barcode) throw unprocessable('This item has no barcode yet.');
    const fileName = `barcode-${item.barcode}.pdf`;
    return reply
      .type('application/pdf')
      .header('Content-Disposition', `attachment; filename="${fileName}"`)
      .send(barcodeLabelPdf(item.name, item.barcode, copies));
  });
};
