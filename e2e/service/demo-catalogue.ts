// The demo shop: a Lagos supermarket with two branches. Prices are naira; a unit is
// [pieces per unit, buying price, selling price, units in stock].

export type DemoBranch = 'yaba' | 'ikeja';
export type DemoBarcode = 'maker' | 'store' | 'none';
type Unit = readonly [per: number, buy: number, sell: number, count: number];

export interface DemoProduct {
  name: string;
  category: string;
  size: string;
  branch: DemoBranch;
  piece: readonly [buy: number, sell: number, count: number];
  carton?: Unit;
  roll?: Unit;
  pack?: Unit;
  box?: readonly [per: number, buy: number, sell: number];
  /** Days from today to the expiry date; null when the goods do not expire. */
  expiresIn: number | null;
  barcode: DemoBarcode;
}

export const demoCategories: readonly (readonly [name: string, description: string])[] = [
  ['Beverages', 'Soft drinks, malt, water, juice and hot drinks'],
  ['Dairy', 'Milk, yoghurt and butter'],
  ['Grains & Flour', 'Rice, pasta, noodles, garri, beans and flour'],
  ['Provisions', 'Cooking oil, tomato paste, seasoning, sugar and tinned food'],
  ['Toiletries', 'Soap, tissue, toothpaste and personal care'],
  ['Household', 'Detergent, candles, matches and insecticide'],
  ['Snacks & Confectionery', 'Biscuits, chin chin and chips'],
  ['Baby Care', 'Diapers and wipes'],
];

export const demoProducts: readonly DemoProduct[] = [
  {
    name: 'Evaporated Milk Tin 160g',
    category: 'Dairy',
    size: '160g',
    branch: 'yaba',
    piece: [520, 600, 20],
    carton: [48, 24000, 27600, 6],
    expiresIn: 150,
    barcode: 'maker',
  },
  {
    name: 'Powdered Milk Sachet 16g',
    category: 'Dairy',
    size: '16g',
    branch: 'yaba',
    piece: [110, 150, 30],
    roll: [10, 1050, 1400, 15],
    expiresIn: 200,
    barcode: 'maker',
  },
  {
    name: 'Yoghurt Drink 500ml',
    category: 'Dairy',
    size: '500ml',
    branch: 'ikeja',
    piece: [900, 1100, 10],
    pack: [6, 5200, 6300, 4],
    expiresIn: 5,
    barcode: 'maker',
  },
  {
    name: 'Salted Butter 250g',
    category: 'Dairy',
    size: '250g',
    branch: 'yaba',
    piece: [2300, 2800, 12],
    expiresIn: 12,
    barcode: 'maker',
  },
  {
    name: 'Cocoa Drink Sachet 20g',
    category: 'Beverages',
    size: '20g',
    branch: 'yaba',
    piece: [130, 170, 24],
    roll: [12, 1500, 1900, 20],
    expiresIn: 240,
    barcode: 'maker',
  },
  {
    name: 'Malt Drink Can 33cl',
    category: 'Beverages',
    size: '33cl',
    branch: 'yaba',
    piece: [520, 650, 6],
    pack: [6, 3000, 3700, 10],
    carton: [24, 11800, 14400, 3],
    expiresIn: 90,
    barcode: 'maker',
  },
  {
    name: 'Cola Soft Drink 50cl',
    category: 'Beverages',
    size: '50cl',
    branch: 'ikeja',
    piece: [320, 400, 0],
    pack: [12, 3700, 4500, 8],
    expiresIn: 120,
    barcode: 'maker',
  },
  {
    name: 'Table Water 75cl',
    category: 'Beverages',
    size: '75cl',
    branch: 'yaba',
    piece: [170, 250, 10],
    pack: [12, 1900, 2600, 15],
    expiresIn: 300,
    barcode: 'maker',
  },
  {
    name: 'Black Tea Bags (50)',
    category: 'Beverages',
    size: '50 bags',
    branch: 'yaba',
    piece: [1400, 1700, 9],
    carton: [24, 32000, 38400, 1],
    expiresIn: 500,
    barcode: 'store',
  },
  {
    name: 'Orange Juice 1L',
    category: 'Beverages',
    size: '1L',
    branch: 'ikeja',
    piece: [1500, 1800, 5],
    carton: [12, 17000, 20400, 2],
    expiresIn: -3,
    barcode: 'maker',
  },
  {
    name: 'Lemon Soda Can 33cl',
    category: 'Beverages',
    size: '33cl',
    branch: 'ikeja',
    piece: [380, 500, 14],
    pack: [6, 2200, 2850, 6],
    expiresIn: 160,
    barcode: 'maker',
  },
  {
    name: 'Parboiled Rice 5kg',
    category: 'Grains & Flour',
    size: '5kg',
    branch: 'yaba',
    piece: [8200, 9500, 14],
    expiresIn: 360,
    barcode: 'maker',
  },
  {
    name: 'Parboiled Rice 50kg Bag',
    category: 'Grains & Flour',
    size: '50kg',
    branch: 'ikeja',
    piece: [72000, 80000, 3],
    expiresIn: 365,
    barcode: 'none',
  },
  {
    name: 'Spaghetti 500g',
    category: 'Grains & Flour',
    size: '500g',
    branch: 'yaba',
    piece: [850, 1000, 12],
    carton: [20, 16000, 19000, 5],
    expiresIn: 270,
    barcode: 'maker',
  },
  {
    name: 'Instant Noodles Chicken 70g',
    category: 'Grains & Flour',
    size: '70g',
    branch: 'yaba',
    piece: [280, 350, 25],
    carton: [40, 10800, 13200, 8],
    expiresIn: 25,
    barcode: 'maker',
  },
  {
    name: 'Semolina 1kg',
    category: 'Grains & Flour',
    size: '1kg',
    branch: 'ikeja',
    piece: [1500, 1800, 20],
    carton: [10, 14200, 17000, 2],
    expiresIn: 180,
    barcode: 'maker',
  },
  {
    name: 'White Garri 2kg',
    category: 'Grains & Flour',
    size: '2kg',
    branch: 'yaba',
    piece: [2400, 2900, 16],
    expiresIn: 60,
    barcode: 'store',
  },
  {
    name: 'Honey Beans 1kg',
    category: 'Grains & Flour',
    size: '1kg',
    branch: 'ikeja',
    piece: [2000, 2400, 30],
    expiresIn: 200,
    barcode: 'none',
  },
  {
    name: 'Wheat Flour 2kg',
    category: 'Grains & Flour',
    size: '2kg',
    branch: 'yaba',
    piece: [2600, 3100, 0],
    carton: [10, 25000, 29500, 0],
    expiresIn: 150,
    barcode: 'maker',
  },
  {
    name: 'Vegetable Oil 1L',
    category: 'Provisions',
    size: '1L',
    branch: 'yaba',
    piece: [2800, 3300, 7],
    carton: [12, 32500, 38500, 3],
    expiresIn: 210,
    barcode: 'maker',
  },
  {
    name: 'Vegetable Oil 3L',
    category: 'Provisions',
    size: '3L',
    branch: 'ikeja',
    piece: [8000, 9200, 10],
    expiresIn: 230,
    barcode: 'maker',
  },
  {
    name: 'Tomato Paste Sachet 70g',
    category: 'Provisions',
    size: '70g',
    branch: 'yaba',
    piece: [180, 250, 15],
    roll: [10, 1750, 2300, 12],
    carton: [100, 17000, 22000, 1],
    expiresIn: 85,
    barcode: 'maker',
  },
  {
    name: 'Seasoning Cubes 4g',
    category: 'Provisions',
    size: '4g',
    branch: 'ikeja',
    piece: [15, 25, 80],
    pack: [100, 1400, 2200, 9],
    expiresIn: 310,
    barcode: 'maker',
  },
  {
    name: 'Granulated Sugar 500g',
    category: 'Provisions',
    size: '500g',
    branch: 'yaba',
    piece: [950, 1150, 18],
    carton: [20, 18500, 22000, 2],
    expiresIn: null,
    barcode: 'maker',
  },
  {
    name: 'Iodized Salt 500g',
    category: 'Provisions',
    size: '500g',
    branch: 'ikeja',
    piece: [300, 400, 10],
    carton: [24, 6800, 9000, 2],
    expiresIn: null,
    barcode: 'maker',
  },
  {
    name: 'Groundnut Paste 350g',
    category: 'Provisions',
    size: '350g',
    branch: 'yaba',
    piece: [1300, 1600, 6],
    expiresIn: -10,
    barcode: 'none',
  },
  {
    name: 'Sardines in Oil 125g',
    category: 'Provisions',
    size: '125g',
    branch: 'yaba',
    piece: [700, 900, 22],
    carton: [50, 33000, 42000, 1],
    expiresIn: 540,
    barcode: 'maker',
  },
  {
    name: 'Toilet Tissue Roll',
    category: 'Toiletries',
    size: '1 roll',
    branch: 'yaba',
    piece: [280, 350, 12],
    pack: [10, 2700, 3300, 6],
    expiresIn: null,
    barcode: 'maker',
  },
  {
    name: 'Bathing Soap 150g',
    category: 'Toiletries',
    size: '150g',
    branch: 'ikeja',
    piece: [550, 700, 15],
    carton: [36, 19000, 24000, 2],
    expiresIn: null,
    barcode: 'maker',
  },
  {
    name: 'Toothpaste 140g',
    category: 'Toiletries',
    size: '140g',
    branch: 'yaba',
    piece: [1100, 1400, 9],
    carton: [24, 25000, 31500, 1],
    box: [6, 6400, 8100],
    expiresIn: 700,
    barcode: 'maker',
  },
  {
    name: 'Sanitary Pads (8)',
    category: 'Toiletries',
    size: '8 pads',
    branch: 'ikeja',
    piece: [900, 1200, 25],
    carton: [24, 20500, 27000, 1],
    expiresIn: null,
    barcode: 'store',
  },
  {
    name: 'Detergent Sachet 30g',
    category: 'Household',
    size: '30g',
    branch: 'yaba',
    piece: [90, 120, 20],
    roll: [12, 1000, 1350, 14],
    expiresIn: null,
    barcode: 'maker',
  },
  {
    name: 'Detergent Powder 900g',
    category: 'Household',
    size: '900g',
    branch: 'ikeja',
    piece: [2100, 2600, 4],
    carton: [12, 24000, 29500, 2],
    expiresIn: null,
    barcode: 'maker',
  },
  {
    name: 'White Candle',
    category: 'Household',
    size: 'single',
    branch: 'yaba',
    piece: [70, 100, 10],
    pack: [6, 400, 550, 20],
    expiresIn: null,
    barcode: 'none',
  },
  {
    name: 'Safety Matches',
    category: 'Household',
    size: '1 box',
    branch: 'ikeja',
    piece: [25, 50, 12],
    pack: [10, 230, 450, 25],
    expiresIn: null,
    barcode: 'none',
  },
  {
    name: 'Insecticide Spray 300ml',
    category: 'Household',
    size: '300ml',
    branch: 'yaba',
    piece: [2300, 2800, 3],
    carton: [12, 26000, 31000, 1],
    expiresIn: 600,
    barcode: 'maker',
  },
  {
    name: 'Cream Crackers 250g',
    category: 'Snacks & Confectionery',
    size: '250g',
    branch: 'yaba',
    piece: [650, 800, 10],
    carton: [24, 14800, 18000, 3],
    expiresIn: 100,
    barcode: 'maker',
  },
  {
    name: 'Chin Chin 150g',
    category: 'Snacks & Confectionery',
    size: '150g',
    branch: 'ikeja',
    piece: [450, 600, 28],
    pack: [10, 4300, 5500, 3],
    expiresIn: 45,
    barcode: 'store',
  },
  {
    name: 'Plantain Chips 100g',
    category: 'Snacks & Confectionery',
    size: '100g',
    branch: 'yaba',
    piece: [350, 500, 40],
    expiresIn: 18,
    barcode: 'none',
  },
  {
    name: 'Baby Diapers Medium (40)',
    category: 'Baby Care',
    size: '40 pieces',
    branch: 'yaba',
    piece: [9000, 10800, 7],
    carton: [4, 35000, 42000, 2],
    expiresIn: null,
    barcode: 'maker',
  },
];

export interface DemoCustomer {
  name: string;
  phone: string;
  email: string;
  address: string;
  city: string;
  state: string;
  notes: string;
  status: 'ACTIVE' | 'INACTIVE' | 'ARCHIVED';
}

export const demoCustomers: readonly DemoCustomer[] = [
  {
    name: 'Ngozi Eze',
    phone: '08034127781',
    email: 'ngozi.eze@example.ng',
    address: '5 Adeniran Ogunsanya St',
    city: 'Surulere',
    state: 'Lagos',
    notes: 'Caterer; buys oil and rice in bulk',
    status: 'ACTIVE',
  },
  {
    name: 'Babatunde Lawal',
    phone: '08023345590',
    email: 'tunde.lawal@example.ng',
    address: '12 Commercial Ave',
    city: 'Yaba',
    state: 'Lagos',
    notes: '',
    status: 'ACTIVE',
  },
  {
    name: 'Chioma Nwosu',
    phone: '08167712093',
    email: 'chioma.nwosu@example.ng',
    address: '3 Admiralty Way',
    city: 'Lekki',
    state: 'Lagos',
    notes: 'Prefers bank transfer',
    status: 'ACTIVE',
  },
  {
    name: 'Ibrahim Sani',
    phone: '07031289944',
    email: '',
    address: '40 Obafemi Awolowo Way',
    city: 'Ikeja',
    state: 'Lagos',
    notes: '',
    status: 'ACTIVE',
  },
  {
    name: 'Yetunde Ogunleye',
    phone: '08095561207',
    email: 'yetunde.o@example.ng',
    address: '8 Toyin St',
    city: 'Ikeja',
    state: 'Lagos',
    notes: 'Runs a canteen at Alausa',
    status: 'ACTIVE',
  },
  {
    name: 'Emeka Obi',
    phone: '08138890412',
    email: 'emeka.obi@example.ng',
    address: '21 Diya St',
    city: 'Gbagada',
    state: 'Lagos',
    notes: '',
    status: 'ACTIVE',
  },
  {
    name: 'Kemi Adeyemi',
    phone: '09012234785',
    email: '',
    address: '2 Ojota Rd',
    city: 'Ojota',
    state: 'Lagos',
    notes: '',
    status: 'ACTIVE',
  },
  {
    name: 'Musa Abdullahi',
    phone: '08066673310',
    email: 'musa.abdullahi@example.ng',
    address: '17 Old Abeokuta Rd',
    city: 'Agege',
    state: 'Lagos',
    notes: 'Kiosk owner; pays weekly',
    status: 'ACTIVE',
  },
  {
    name: 'Funke Oladipo',
    phone: '08024456671',
    email: 'funke.oladipo@example.ng',
    address: '9 Ikorodu Rd',
    city: 'Maryland',
    state: 'Lagos',
    notes: '',
    status: 'ACTIVE',
  },
  {
    name: 'Tunde Olaniyan',
    phone: '08151120938',
    email: '',
    address: '30 Herbert Macaulay Way',
    city: 'Yaba',
    state: 'Lagos',
    notes: '',
    status: 'ACTIVE',
  },
  {
    name: 'Grace Okon',
    phone: '08059987724',
    email: 'grace.okon@example.ng',
    address: '4 Oke-Ilewo St',
    city: 'Abeokuta',
    state: 'Ogun',
    notes: 'Moved to Abeokuta',
    status: 'INACTIVE',
  },
  {
    name: 'Peter Udoh',
    phone: '07068812245',
    email: '',
    address: '11 Ikate St',
    city: 'Surulere',
    state: 'Lagos',
    notes: 'Duplicate of an older record',
    status: 'ARCHIVED',
  },
];

export interface DemoSupplier {
  name: string;
  category: string;
  address: string;
  contactPerson: string;
  phone: string;
  email: string;
}

/** The shop's suppliers; the payables below are owed to some of them, under the same names. */
export const demoSuppliers: readonly DemoSupplier[] = [
  {
    name: 'Lagos Wholesale Provisions Ltd',
    category: 'Provisions',
    address: '22 Creek Road, Apapa, Lagos',
    contactPerson: 'Emeka Obi',
    phone: '08033320145',
    email: 'orders@lagoswholesale.example.ng',
  },
  {
    name: 'Ikeja Beverage Depot',
    category: 'Beverages',
    address: '9 Oba Akran Ave, Ikeja, Lagos',
    contactPerson: 'Kemi Adeyemi',
    phone: '08052218870',
    email: 'kemi@ikejabeverage.example.ng',
  },
  {
    name: 'Mainland Toiletries Distributors',
    category: 'Toiletries',
    address: '40 Ojuelegba Rd, Surulere, Lagos',
    contactPerson: 'Yusuf Garba',
    phone: '08091144327',
    email: '',
  },
  {
    name: 'Oyingbo Grains Market',
    category: 'Grains',
    address: 'Stall 14, Oyingbo Market, Ebute Metta',
    contactPerson: 'Mama Bisi',
    phone: '08024456612',
    email: '',
  },
  {
    name: 'Eko Bakery Supplies',
    category: 'Bread and pastries',
    address: '',
    contactPerson: '',
    phone: '07012283394',
    email: 'sales@ekobakery.example.ng',
  },
];

export interface DemoDebt {
  type: 'RECEIVABLE' | 'PAYABLE';
  partyName: string;
  amount: number;
  incurredDaysAgo: number;
  dueInDays: number;
  paid: number;
  note?: string;
}

export const demoDebts: readonly DemoDebt[] = [
  {
    type: 'RECEIVABLE',
    partyName: 'Ngozi Eze',
    amount: 45000,
    incurredDaysAgo: 20,
    dueInDays: -5,
    paid: 15000,
    note: 'Catering order: 2 cartons of oil, rice',
  },
  {
    type: 'RECEIVABLE',
    partyName: "St. Mary's Parish Hall",
    amount: 28500,
    incurredDaysAgo: 4,
    dueInDays: 10,
    paid: 0,
    note: 'Harvest thanksgiving drinks',
  },
  {
    type: 'PAYABLE',
    partyName: 'Lagos Wholesale Provisions Ltd',
    amount: 380000,
    incurredDaysAgo: 12,
    dueInDays: 18,
    paid: 150000,
    note: 'Restock: oil, sugar, tomato paste',
  },
  {
    type: 'PAYABLE',
    partyName: 'Ikeja Beverage Depot',
    amount: 124000,
    incurredDaysAgo: 30,
    dueInDays: -2,
    paid: 0,
    note: 'Soft drinks and malt, 30 days credit',
  },
  {
    type: 'PAYABLE',
    partyName: 'Mainland Toiletries Distributors',
    amount: 86400,
    incurredDaysAgo: 15,
    dueInDays: 0,
    paid: 86400,
  },
  {
    type: 'PAYABLE',
    partyName: 'Oyingbo Grains Market',
    amount: 210000,
    incurredDaysAgo: 6,
    dueInDays: 5,
    paid: 0,
    note: 'Rice and beans',
  },
];

export interface DemoExpense {
  title: string;
  amount: number;
  category:
    | 'utility'
    | 'operations'
    | 'maintenance'
    | 'welfare'
    | 'salaries'
    | 'marketing'
    | 'equipment'
    | 'other';
  description: string;
  daysAgo: number;
  branch: DemoBranch;
}

export const demoExpenses: readonly DemoExpense[] = [
  {
    title: 'Electricity prepaid units',
    amount: 25000,
    category: 'utility',
    description: 'Yaba meter',
    daysAgo: 6,
    branch: 'yaba',
  },
  {
    title: 'Diesel for generator',
    amount: 38000,
    category: 'operations',
    description: '40 litres',
    daysAgo: 5,
    branch: 'yaba',
  },
  {
    title: 'Diesel for generator',
    amount: 32000,
    category: 'operations',
    description: '34 litres',
    daysAgo: 4,
    branch: 'ikeja',
  },
  {
    title: 'Water bill',
    amount: 6500,
    category: 'utility',
    description: '',
    daysAgo: 4,
    branch: 'ikeja',
  },
  {
    title: 'Freezer repair',
    amount: 18500,
    category: 'maintenance',
    description: 'Compressor gas refill',
    daysAgo: 3,
    branch: 'yaba',
  },
  {
    title: 'Weekly wages — casual loaders',
    amount: 30000,
    category: 'salaries',
    description: 'Two loaders, five days',
    daysAgo: 2,
    branch: 'ikeja',
  },
  {
    title: 'Staff lunch',
    amount: 7200,
    category: 'welfare',
    description: 'Stocktaking day',
    daysAgo: 2,
    branch: 'yaba',
  },
  {
    title: 'Flyers printing',
    amount: 12000,
    category: 'marketing',
    description: '1,000 flyers for the Ikeja opening week',
    daysAgo: 1,
    branch: 'ikeja',
  },
  {
    title: 'Barcode scanner',
    amount: 45000,
    category: 'equipment',
    description: 'USB scanner for the second till',
    daysAgo: 1,
    branch: 'yaba',
  },
  {
    title: 'Delivery van fuel',
    amount: 15000,
    category: 'operations',
    description: '',
    daysAgo: 0,
    branch: 'yaba',
  },
  {
    title: 'Waste collection levy',
    amount: 5000,
    category: 'other',
    description: 'Monthly levy',
    daysAgo: 0,
    branch: 'ikeja',
  },
];

export interface DemoCatalogItem {
  name: string;
  description: string;
  price: number;
  type: 'product' | 'service';
  unit: string;
  currency: string;
}

const product = (name: string, price: number, unit: string, description = ''): DemoCatalogItem => ({
  name,
  description,
  price,
  type: 'product',
  unit,
  currency: 'NGN',
});
const service = (
  name: string,
  price: number,
  unit: string,
  description = '',
  currency = 'NGN',
): DemoCatalogItem => ({ name, description, price, type: 'service', unit, currency });

/** The shop's list of products and services with their list prices. */
export const demoCatalog: readonly DemoCatalogItem[] = [
  product('Parboiled Rice 5kg', 9500, 'bag', 'Long grain, stone-free'),
  product('Evaporated Milk Tin 160g', 600, 'tin'),
  product('Evaporated Milk, carton of 48', 27600, 'carton'),
  product('Salted Butter 250g', 2800, 'piece'),
  product('Groundnut Paste', 1600, 'jar'),
  product('Vegetable Oil 3L', 7800, 'bottle'),
  product('Table Water, pack of 12', 1800, 'pack'),
  product('Malt Drink 33cl', 500, 'can'),
  product('Malt Drink, carton of 24', 10800, 'carton'),
  product('Green Tea, 25 bags', 1900, 'box', 'Loose leaf in sachets'),
  product('Instant Noodles, carton of 40', 9200, 'carton'),
  product('Sugar Cubes 500g', 1200, 'pack'),
  product('Tomato Paste 400g', 1100, 'tin'),
  product('Semolina 1kg', 1700, 'pack'),
  product('Detergent 900g', 2300, 'pack'),
  product('Toilet Tissue, 10 rolls', 4200, 'pack'),
  product('Gift Hamper', 45000, 'piece', 'Assorted provisions, wrapped'),
  service('Home Delivery (Lagos Mainland)', 2500, 'trip', 'Same day before 6 pm'),
  service('Home Delivery (Island)', 4000, 'trip'),
  service('Bulk Order Packing', 1500, 'order'),
  service('Event Supply Planning', 25000, 'event', 'Quantities and a shopping list for your event'),
  service('Gift Wrapping', 800, 'piece'),
  service('Export Documentation', 120, 'hour', 'For buyers abroad', 'USD'),
];

/** The fashion studio's designs catalog. */
export const demoDesigns: readonly DemoCatalogItem[] = [
  product('Agbada, three-piece', 85000, 'set', 'Hand-embroidered neckline'),
  product('Senator Kaftan', 38000, 'piece'),
  product('Ankara Maxi Gown', 32000, 'piece', 'Customer supplies the fabric'),
  product('Aso-oke Wedding Set', 150000, 'set'),
  service('Alterations', 5000, 'garment'),
  service('Home Fitting Visit', 7500, 'visit', 'Lagos Island and Mainland'),
];
