// Builds the demo shop, the same for the same seed and day: the business, its branches and staff,
// the stock, customers, a week of sales rung up through the same code as the counter's, debts
// and expenses. Dates are relative to the service's today.

import { createBranch, createBusiness, createUser } from './accounts';
import { ean13, issueStoreBarcode } from './barcodes';
import { addDays, dayMs } from './dates';
import type { Db } from './db';
import { applyRepayment, openingBalance } from './debts';
import { seedDemoAuditLog } from './demo-audit';
import {
  demoCatalog,
  demoDesigns,
  demoCategories,
  demoCustomers,
  demoDebts,
  demoExpenses,
  demoProducts,
  demoSuppliers,
  type DemoBranch,
  type DemoProduct,
} from './demo-catalogue';
import { seedDemoFashion } from './demo-fashion';
import { seedDemoWallets } from './demo-wallet';
import { ServiceError } from './errors';
import { seededRandom, type Random } from './random';
import type { BranchRecord, InventoryRecord, PackageType, UserRecord } from './records';
import { recordSale, walkInName, type SaleInput, type SaleLineInput } from './sales';
import type { ServiceState } from './state';
import { totalPieces } from './stock';

/** Grants of the branch manager: runs the Ikeja branch, no staff or settings. */
export const managerPermissions: Record<string, boolean> = {
  view_reports: true,
  view_analytics: true,
  view_inventory: true,
  manage_inventory: true,
  view_expiry: true,
  manage_expiry: true,
  create_sales: true,
  view_sales_history: true,
  process_refund: true,
  view_expenses: true,
  manage_expenses: true,
  view_debtors: true,
  manage_debtors: true,
  view_invoices: true,
  manage_invoices: true,
  view_estimates: true,
  view_customers: true,
  manage_customers: true,
  view_suppliers: true,
};

/** Grants of the shop attendant: the counter, and looking things up. */
export const attendantPermissions: Record<string, boolean> = {
  create_sales: true,
  view_sales_history: true,
  view_inventory: true,
  view_customers: true,
  manage_inventory: false,
  process_refund: false,
};

interface Shop {
  branches: Record<DemoBranch, BranchRecord>;
  owner: UserRecord;
  manager: UserRecord;
  attendant: UserRecord;
}

function buildItem(
  db: Db,
  businessId: string,
  branchId: string,
  categoryId: string,
  product: DemoProduct,
  random: Random,
  today: string,
  at: string,
): InventoryRecord {
  const unit = (figures: DemoProduct['carton']) => ({
    per: figures?.[0] ?? 1,
    buy: figures?.[1] ?? 0,
    sell: figures?.[2] ?? 0,
    count: figures?.[3] ?? 0,
  });
  const carton = unit(product.carton);
  const roll = unit(product.roll);
  const pack = unit(product.pack);
  const [boxPer, boxBuy, boxSell] = product.box ?? [1, 0, 0];
  const [pieceBuy, pieceSell, pieces] = product.piece;
  const expiryDate = product.expiresIn === null ? null : addDays(today, product.expiresIn);
  const batchNumber = expiryDate
    ? `B${expiryDate.slice(2, 4)}${expiryDate.slice(5, 7)}-${random.int(100, 999)}`
    : '';
  const counts = {
    quantityInCarton: carton.count,
    quantityInRoll: roll.count,
    quantityInPack: pack.count,
    quantityInPiece: pieces,
    itemsPerCarton: carton.per,
    itemsPerRoll: roll.per,
    itemsPerPack: pack.per,
    itemsPerBox: boxPer,
    totalQuantity: 0,
  };
  return {
    _id: db.ids.next(),
    businessId,
    name: product.name,
    branchId,
    category: categoryId,
    size: product.size,
    ...counts,
    totalQuantity: totalPieces(counts),
    buyingPricePerCarton: carton.buy,
    buyingPricePerRoll: roll.buy,
    buyingPricePerPack: pack.buy,
    buyingPricePerBox: boxBuy,
    buyingPricePerPiece: pieceBuy,
    sellingPricePerCarton: carton.sell,
    sellingPricePerRoll: roll.sell,
    sellingPricePerPack: pack.sell,
    sellingPricePerBox: boxSell,
    sellingPricePerPiece: pieceSell,
    // Nigerian GS1 prefix for the makers' codes.
    barcode:
      product.barcode === 'maker'
        ? ean13(`615${String(random.int(0, 999_999_999)).padStart(9, '0')}`)
        : null,
    barcodeSource: product.barcode === 'maker' ? 'MANUFACTURER' : null,
    expiryDate,
    batchNumber,
    currency: 'NGN',
    createdAt: at,
    updatedAt: at,
  };
}

function setUpShop(state: ServiceState, at: string): Shop {
  const db = state.db;
  const { demo } = state.settings;
  const business = createBusiness(
    db,
    {
      name: 'Adebayo Family Stores',
      email: 'hello@adebayo-stores.ng',
      phone: '08035550142',
      address: '14 Herbert Macaulay Way, Yaba, Lagos',
      businessType: 'POS',
      profile: {
        website: 'https://adebayo-stores.ng',
        contactEmail: 'hello@adebayo-stores.ng',
        contactPhone: '08035550142',
        brandColors: ['#0F766E', '#115E59', '#14B8A6'],
      },
    },
    at,
  );
  const branches = {
    yaba: createBranch(
      db,
      business._id,
      {
        branchName: 'Yaba Branch',
        location: 'Yaba, Lagos',
        address: '14 Herbert Macaulay Way, Yaba, Lagos',
        email: 'yaba@adebayo-stores.ng',
        phone: '08035550142',
      },
      at,
    ),
    ikeja: createBranch(
      db,
      business._id,
      {
        branchName: 'Ikeja Branch',
        location: 'Ikeja, Lagos',
        address: '27 Allen Avenue, Ikeja, Lagos',
        email: 'ikeja@adebayo-stores.ng',
        phone: '08055550177',
      },
      at,
    ),
  };
  const owner = createUser(
    db,
    business._id,
    {
      name: 'Folasade Adebayo',
      email: demo.owner.email,
      phone: '08035550101',
      role: 'BUSINESS_OWNER',
      branchId: null,
      customPermissions: {},
      passwordHash: state.passwords.demoHash(demo.owner.password),
    },
    at,
  );
  const manager = createUser(
    db,
    business._id,
    {
      name: 'Chinedu Okeke',
      email: demo.manager.email,
      phone: '08055550102',
      role: 'BRANCH_MANAGER',
      branchId: branches.ikeja._id,
      customPermissions: { ...managerPermissions },
      passwordHash: state.passwords.demoHash(demo.manager.password),
    },
    at,
  );
  const attendant = createUser(
    db,
    business._id,
    {
      name: 'Aisha Bello',
      email: demo.attendant.email,
      phone: '08035550103',
      role: 'SHOP_ATTENDANT',
      branchId: branches.yaba._id,
      customPermissions: { ...attendantPermissions },
      passwordHash: state.passwords.demoHash(demo.attendant.password),
    },
    at,
  );
  return { branches, owner, manager, attendant };
}

const sellingPrice: Record<PackageType, keyof InventoryRecord> = {
  carton: 'sellingPricePerCarton',
  roll: 'sellingPricePerRoll',
  pack: 'sellingPricePerPack',
  piece: 'sellingPricePerPiece',
};
const unitStock: Record<PackageType, keyof InventoryRecord> = {
  carton: 'quantityInCarton',
  roll: 'quantityInRoll',
  pack: 'quantityInPack',
  piece: 'totalQuantity',
};

function pickLine(random: Random, item: InventoryRecord): SaleLineInput | undefined {
  const units = (['carton', 'roll', 'pack', 'piece'] as const).filter(
    (unit) => (item[sellingPrice[unit]] as number) > 0 && (item[unitStock[unit]] as number) > 0,
  );
  if (units.length === 0) return undefined;
  // Most customers buy loose pieces; cartons are the occasional bulk buy.
  const packageType = units.includes('piece') && random.chance(0.6) ? 'piece' : random.pick(units);
  const price = item[sellingPrice[packageType]] as number;
  // Nobody carries off four bags of rice at once.
  const quantity =
    price > 20_000
      ? 1
      : packageType === 'piece'
        ? random.chance(0.1)
          ? 0.5
          : random.int(1, 4)
        : random.chance(0.8)
          ? 1
          : 2;
  return {
    itemId: item._id,
    quantity,
    packageType,
    sellingPrice: price,
    discount: 0,
  };
}

function ringUpWeek(state: ServiceState, shop: Shop, random: Random, now: number): void {
  const { db, calendar } = state;
  const today = calendar.dayOf(now);
  const customers = db.customers.where((c) => c.status === 'ACTIVE');
  for (let daysAgo = 6; daysAgo >= 0; daysAgo -= 1) {
    const day = addDays(today, -daysAgo);
    // Trading hours 08:00–20:00 shop time.
    const open = calendar.at(day, 8);
    const times = Array.from(
      { length: random.int(7, 12) },
      () => open + random.next() * 12 * 3_600_000,
    );
    times.sort((a, b) => a - b);
    for (const at of times) {
      const where: DemoBranch = random.chance(0.6) ? 'yaba' : 'ikeja';
      const branch = shop.branches[where];
      const cashier = random.chance(0.2)
        ? shop.owner
        : where === 'yaba'
          ? shop.attendant
          : shop.manager;
      const stocked = db.items.where((item) => item.branchId === branch._id);
      const chosen = new Set<InventoryRecord>();
      for (let n = random.int(1, 4); n > 0; n -= 1) chosen.add(random.pick(stocked));
      const items = [...chosen].flatMap((item) => pickLine(random, item) ?? []);
      if (items.length === 0) continue;
      const roll = random.next();
      const paymentMethod =
        roll < 0.45 ? 'cash' : roll < 0.83 ? 'bank' : roll < 0.92 ? 'partial' : 'debt';
      const split = paymentMethod === 'bank' && random.chance(0.25);
      const onCredit = paymentMethod === 'partial' || paymentMethod === 'debt';
      const customer = onCredit || random.chance(0.3) ? random.pick(customers) : undefined;
      const gross = items.reduce((sum, line) => sum + line.sellingPrice * line.quantity, 0);
      const globalDiscount = gross > 5000 && random.chance(0.15) ? 100 * random.int(1, 5) : 0;
      const total = Math.max(0, gross - globalDiscount);
      const input: SaleInput = {
        items,
        paymentMethod,
        isSplitPayment: split,
        branchId: branch._id,
        customerName: customer?.name ?? walkInName,
        customerPhone: customer?.phone ?? '',
        customerEmail: customer?.email ?? '',
        globalDiscount,
        customerType: 'NORMAL',
        saveAsCustomer: false,
        ...(customer ? { customerId: customer._id } : {}),
        ...(split
          ? { splitPayment: { cash: Math.round(total / 2), bank: total - Math.round(total / 2) } }
          : {}),
        ...(paymentMethod === 'partial' ? { amountPaid: Math.round(total / 200) * 100 } : {}),
      };
      // Today's later customers are drawn but not served yet, so the time of day changes
      // nothing else in the shop.
      if (at > now - 5 * 60_000) continue;
      try {
        recordSale(db, cashier, input, Math.floor(at), calendar);
      } catch (error) {
        // A basket the shelf cannot fill is simply not sold.
        if (!(error instanceof ServiceError)) throw error;
      }
    }
  }
}

/** The stock on the shelves now: the week's sales came out of earlier deliveries. */
function restock(state: ServiceState, shop: Shop, random: Random, now: number): void {
  const db = state.db;
  const items = db.items.all();
  for (const [index, product] of demoProducts.entries()) {
    const item = items[index];
    if (!item) continue;
    item.quantityInCarton = product.carton?.[3] ?? 0;
    item.quantityInRoll = product.roll?.[3] ?? 0;
    item.quantityInPack = product.pack?.[3] ?? 0;
    item.quantityInPiece = product.piece[2];
    const updated = totalPieces(item);
    item.totalQuantity = updated;
    // Every third item shows the delivery in its history.
    if (index % 3 !== 0 || updated === 0) continue;
    const received = Math.min(updated, random.int(6, 24));
    const at = new Date(now - random.int(1, 6) * dayMs).toISOString();
    db.adjustments.insert({
      _id: db.ids.next(),
      businessId: item.businessId,
      itemId: item._id,
      adjustmentType: 'increase',
      quantity: received,
      previousQuantity: updated - received,
      updatedQuantity: updated,
      reason: 'New stock received',
      notes: '',
      updatedBy: item.branchId === shop.branches.yaba._id ? shop.owner._id : shop.manager._id,
      createdAt: at,
    });
  }
}

export function seedDemoShop(state: ServiceState): void {
  const { db, calendar } = state;
  const now = state.now();
  const today = calendar.dayOf(now);
  const random = seededRandom(state.settings.seed ^ Number(today.replaceAll('-', '')));
  const setUpAt = new Date(calendar.at(addDays(today, -8), 9)).toISOString();
  const shop = setUpShop(state, setUpAt);
  const businessId = shop.owner.businessId;

  const categories = new Map(
    demoCategories.map(([name, description]) => [
      name,
      db.categories.insert({
        _id: db.ids.next(),
        businessId,
        name,
        description,
        isActive: true,
        createdAt: setUpAt,
      }),
    ]),
  );
  const taken = new Set<string>();
  let storeSequence = 1;
  for (const product of demoProducts) {
    const category = categories.get(product.category);
    if (!category) throw new Error(`demo product ${product.name} names an unknown category`);
    const item = buildItem(
      db,
      businessId,
      shop.branches[product.branch]._id,
      category._id,
      product,
      random,
      today,
      setUpAt,
    );
    if (product.barcode === 'store') {
      item.barcode = issueStoreBarcode(taken, storeSequence);
      item.barcodeSource = 'NORVANE_GENERATED';
      storeSequence += 1;
    }
    // Enough on the shelves for the week's sales; `restock` sets today's counts afterwards.
    item.quantityInPiece += 500;
    item.totalQuantity = totalPieces(item);
    if (item.barcode) taken.add(item.barcode);
    db.items.insert(item);
  }

  for (const customer of demoCustomers) {
    db.customers.insert({ _id: db.ids.next(), businessId, ...customer, createdAt: setUpAt });
  }

  ringUpWeek(state, shop, random, now);
  restock(state, shop, random, now);

  // One customer has paid part of a sale's balance.
  const saleDebt = db.debts.all().find((debt) => debt.saleId !== null && debt.amount >= 1000);
  if (saleDebt) {
    const amount = Math.round(saleDebt.remainingAmount / 200) * 100;
    Object.assign(saleDebt, applyRepayment(saleDebt, amount));
    saleDebt.entries.push({
      kind: 'repayment',
      amount,
      date: today,
      note: 'Cash at the counter',
      recordedAt: new Date(now).toISOString(),
    });
  }

  for (const debt of demoDebts) {
    const dateIncurred = addDays(today, -debt.incurredDaysAgo);
    const createdAt = new Date(calendar.at(dateIncurred, 11)).toISOString();
    const record = db.debts.insert({
      _id: db.ids.next(),
      businessId,
      type: debt.type,
      partyName: debt.partyName,
      ...openingBalance(debt.amount),
      dateIncurred,
      dueDate: addDays(today, debt.dueInDays),
      ...(debt.note ? { note: debt.note } : {}),
      saleId: null,
      entries: [],
      createdAt,
      updatedAt: createdAt,
    });
    if (debt.paid > 0) {
      Object.assign(record, applyRepayment(record, debt.paid));
      record.entries.push({
        kind: 'repayment',
        amount: debt.paid,
        date: addDays(dateIncurred, 1),
        recordedAt: createdAt,
      });
    }
  }

  for (const expense of demoExpenses) {
    const date = addDays(today, -expense.daysAgo);
    db.expenses.insert({
      _id: db.ids.next(),
      businessId,
      title: expense.title,
      amount: expense.amount,
      category: expense.category,
      description: expense.description,
      date,
      branchId: shop.branches[expense.branch]._id,
      createdBy: expense.branch === 'yaba' ? shop.owner._id : shop.manager._id,
      createdAt: new Date(Math.min(now, calendar.at(date, 10))).toISOString(),
    });
  }

  // Last, so that adding them moved no other record's id.
  for (const supplier of demoSuppliers) {
    db.suppliers.insert({ _id: db.ids.next(), businessId, ...supplier, createdAt: setUpAt });
  }
  // After the suppliers, for the same reason.
  seedDemoWallets(state, shop.owner);

  // The history of everything above, after it for the same reason.
  seedDemoAuditLog(db, businessId);
  // The fashion studio is a business of its own, seeded after the whole shop.
  seedDemoFashion(state);

  // Last of all, so that adding them moved no other record's id.
  for (const item of demoCatalog) {
    db.catalog.insert({ _id: db.ids.next(), businessId, ...item, createdAt: setUpAt });
  }
  const studio = db.businesses.all().find((business) => business.businessType === 'FASHION');
  for (const design of studio ? demoDesigns : []) {
    db.catalog.insert({
      _id: db.ids.next(),
      businessId: studio?._id ?? '',
      ...design,
      createdAt: setUpAt,
    });
  }
}
