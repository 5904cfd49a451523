// The fashion demo business: a tailoring studio with its stock, clients, their measurements and
// orders at every stage. Dates are relative to the service's today.

import { createBranch, createBusiness, createUser } from './accounts';
import { addDays } from './dates';
import type { FashionCategory, FashionOrderStatus } from './fashion-records';
import type { ServiceState } from './state';

// name, category, unit, quantity, buying price, selling price, SKU
type DemoFashionItem = [string, FashionCategory, string, number, number, number, string];

const demoFashionItems: DemoFashionItem[] = [
  ['Swiss Voile Lace', 'fabric', 'yards', 42, 6800, 9500, 'FAB-LACE-01'],
  ['Ankara Wax Print', 'fabric', 'yards', 120, 1500, 2500, 'FAB-ANK-02'],
  ['Aso-Oke Strip', 'fabric', 'yards', 4.5, 5200, 8000, 'FAB-ASO-03'],
  ['Senator Cashmere', 'fabric', 'yards', 0.5, 3500, 5500, 'FAB-SEN-04'],
  ['Embroidered Kaftan', 'ready-wear', 'pieces', 8, 18000, 32000, 'RW-KAF-01'],
  ['Agbada Set (3-piece)', 'ready-wear', 'sets', 3, 45000, 85000, 'RW-AGB-02'],
  ['Fila Cap (Abeti Aja)', 'caps', 'pieces', 22, 1800, 3500, 'CAP-FIL-01'],
  ['Beaded Leather Slippers', 'shoes', 'pairs', 6, 9000, 16500, 'SHO-BLS-01'],
  ['Oud Intense Perfume 50ml', 'perfumes', 'bottles', 0, 12000, 21000, 'PER-OUD-01'],
  ['Gele Headtie', 'accessories', 'pieces', 15, 4000, 7500, 'ACC-GEL-01'],
  ['Coral Bead Necklace', 'accessories', 'pieces', 5, 6000, 11000, 'ACC-CBN-02'],
  ['Fusible Interfacing', 'materials', 'yards', 60, 300, 600, 'MAT-INT-01'],
  ['Gold Buttons (card of 12)', 'materials', 'cards', 35, 250, 500, 'MAT-BTN-02'],
  ["Tailor's Chalk", 'other', 'pieces', 40, 100, 250, 'OTH-CHK-01'],
];
// On the stock list, off the counter.
const retiredItem: DemoFashionItem = [
  'Brocade Remnant',
  'fabric',
  'yards',
  2,
  2000,
  3000,
  'FAB-BRO-05',
];

interface DemoClient {
  name: string;
  phone: string;
  email: string;
  /** Newest last; the service lists them newest first. */
  sets: Record<string, number>[];
}

const demoClients: DemoClient[] = [
  {
    name: 'Funmilayo Adeyemi',
    phone: '08034561122',
    email: 'funmi.adeyemi@mail.ng',
    sets: [{ bust: 38, waist: 30, hip: 42, shoulder: 15, arm_length: 23, dress_length: 56 }],
  },
  {
    name: 'Chukwuemeka Obi',
    phone: '08067781203',
    email: '',
    sets: [
      { neck: 15.5, chest: 41, waist: 35 },
      {
        neck: 16,
        chest: 42,
        waist: 36,
        sleeve_length: 25,
        trouser_length: 41,
        inseam_length: 30,
        upper_arm_round: 14,
      },
    ],
  },
  {
    name: 'Halima Yusuf',
    phone: '',
    email: 'halima.yusuf@mail.ng',
    sets: [{ bust: 36, waist: 28, hip: 40, gown_length: 58 }],
  },
  { name: 'Tosin Bakare', phone: '08023334455', email: '', sets: [] },
  {
    name: 'Ngozi Eze',
    phone: '08091112233',
    email: 'ngozi.eze@mail.ng',
    sets: [{ bust: 40, waist: 33, hip: 44, wrapper_length: 44 }],
  },
  { name: 'Ibrahim Sule', phone: '08155550190', email: '', sets: [] },
];

// client (index into demoClients, or a walk-in name, or null for a guest), what, price, state, days ago
type DemoOrder = [number | string | null, string, number, FashionOrderStatus, number];

const demoOrders: DemoOrder[] = [
  [1, 'Agbada in Senator Cashmere, wedding guest', 95000, 'order_received', 0],
  [0, 'Lace iro and buba, engagement', 120000, 'measurement_taken', 1],
  [4, 'Ankara peplum gown', 35000, 'cutting', 2],
  [2, 'Aso-Oke gele and gown', 150000, 'sewing', 4],
  ['Mrs. Okafor', 'Kaftan alteration', 8000, 'finishing', 5],
  [0, 'Ankara jumpsuit', 28000, 'ready_for_pickup', 7],
  [null, 'Trouser hemming', 3000, 'ready_for_pickup', 3],
  [3, 'Two senator suits', 70000, 'delivered', 12],
];

export function seedDemoFashion(state: ServiceState): void {
  const { db, calendar } = state;
  const now = state.now();
  const today = calendar.dayOf(now);
  // Hours of the studio's day, shop time.
  const at = (daysAgo: number, hour = 11) =>
    new Date(Math.min(now, calendar.at(addDays(today, -daysAgo), hour))).toISOString();
  const setUpAt = at(20, 10);
  const { fashion } = state.settings.demo;

  const business = createBusiness(
    db,
    {
      name: 'Adunni Couture',
      email: 'hello@adunni-couture.ng',
      phone: '08027770150',
      address: '8 Adeniran Ogunsanya Street, Surulere, Lagos',
      businessType: 'FASHION',
      profile: {
        website: 'https://adunni-couture.ng',
        brandColors: ['#7C2D12', '#9A3412', '#EA580C'],
      },
    },
    setUpAt,
  );
  createBranch(
    db,
    business._id,
    {
      branchName: 'Surulere Studio',
      location: 'Surulere, Lagos',
      address: '8 Adeniran Ogunsanya Street, Surulere, Lagos',
      email: 'studio@adunni-couture.ng',
      phone: '08027770150',
    },
    setUpAt,
  );
  createUser(
    db,
    business._id,
    {
      name: 'Adunni Lawal',
      email: fashion.email,
      phone: '08027770151',
      role: 'BUSINESS_OWNER',
      branchId: null,
      customPermissions: {},
      passwordHash: state.passwords.demoHash(fashion.password),
    },
    setUpAt,
  );

  const stock = [...demoFashionItems, retiredItem];
  for (const [name, category, unit, quantity, buyingPrice, sellingPrice, sku] of stock) {
    db.fashionItems.insert({
      _id: db.ids.next(),
      businessId: business._id,
      name,
      category,
      unit,
      quantity,
      buyingPrice,
      sellingPrice,
      status: name === retiredItem[0] ? 'inactive' : 'active',
      sku,
      barcode: null,
      createdAt: setUpAt,
      updatedAt: setUpAt,
    });
  }

  const clients = demoClients.map((client, index) => {
    const record = db.fashionCustomers.insert({
      _id: db.ids.next(),
      businessId: business._id,
      name: client.name,
      phone: client.phone,
      email: client.email,
      createdAt: at(18 - index),
    });
    client.sets.forEach((values, set) => {
      db.measurements.insert({
        _id: db.ids.next(),
        businessId: business._id,
        customerId: record._id,
        values,
        notes: '',
        createdAt: at(15 - index - set * 5),
      });
    });
    return record;
  });

  demoOrders.forEach(([who, description, totalAmount, status, daysAgo], index) => {
    const client = typeof who === 'number' ? clients[who] : undefined;
    db.fashionOrders.insert({
      _id: db.ids.next(),
      businessId: business._id,
      orderNumber: `ORD-${1001 + index}`,
      customerId: client?._id ?? null,
      customerName: client?.name ?? (typeof who === 'string' ? who : ''),
      description,
      totalAmount,
      dueDate: addDays(today, 14 - daysAgo),
      status,
      createdAt: at(daysAgo, 12),
      updatedAt: at(Math.max(0, daysAgo - 1), 16),
    });
  });
}
