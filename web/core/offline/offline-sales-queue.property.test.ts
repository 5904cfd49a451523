import { errorAnswer, noAnswerError } from '../../test/answers';
import { signInTestBusiness } from '../../test/business-session';
import { refusedRecords } from '../../test/offline-device';
import type { Sale, SaleRequest } from '../records/sale';

import {
  createOfflineSalesQueue,
  offlineSalesStorage,
  offlineSalesStorageKey,
} from './offline-sales-queue';

signInTestBusiness();

/** mulberry32: small, fast and reproducible from its seed. */
function randomSource(seed: number) {
  let a = seed >>> 0;
  const next = () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return { next, below: (n: number) => Math.floor(next() * n) };
}

function request(serial: number): SaleRequest {
  return {
    items: [{ itemId: 'i', quantity: 1, packageType: 'piece', sellingPrice: 100, discount: 0 }],
    paymentMethod: 'cash',
    isSplitPayment: false,
    branchId: 'b',
    customerName: `S${serial}`,
    customerPhone: '',
    customerEmail: '',
    globalDiscount: 0,
    customerType: 'NORMAL',
    saveAsCustomer: false,
  };
}

const serialOf = (payload: SaleRequest) => Number(payload.customerName.slice(1));

type Outcome = 'accept' | 'no-answer' | 'refuse' | 'unauthorized' | 'unavailable';

interface InFlight {
  serial: number;
  outcome: Outcome;
  instance: number;
  settle: () => void;
}

/**
 * One random session at the counter: checkouts, the line dropping and coming back, the web
 * view's own online flag, refusals, expired sessions, replays started at any moment (also while
 * one runs), answers arriving in any order, and restarts that abandon whatever was in flight.
 */
async function runSession(seed: number) {
  const random = randomSource(seed);
  const accepted: number[] = [];
  const refused = new Set<number>();
  const successSeen = new Set<number>();
  const queuedOrder: number[] = [];
  // Checkouts that finished; one still in flight at a restart never handed out a receipt.
  const finished = new Set<number>();
  const failures: string[] = [];
  let inFlight: InFlight[] = [];
  let lineUp = true;
  let webViewOnline = true;
  let refuseNext = false;
  let sessionExpired = false;
  let gatewayDown = false;
  let instance = 0;
  let clock = 1_000;
  let nextSerial = 1;

  const postSale = (payload: SaleRequest) => {
    const serial = serialOf(payload);
    if (successSeen.has(serial)) failures.push(`S${serial} sent again after it succeeded`);
    const outcome: Outcome = !lineUp
      ? 'no-answer'
      : gatewayDown
        ? 'unavailable'
        : sessionExpired
          ? 'unauthorized'
          : refuseNext
            ? 'refuse'
            : 'accept';
    if (outcome === 'refuse') refuseNext = false;
    return new Promise<Sale>((resolve, reject) => {
      const owner = instance;
      inFlight.push({
        serial,
        outcome,
        instance: owner,
        settle: () => {
          if (outcome === 'accept') {
            accepted.push(serial);
            successSeen.add(serial);
            resolve({ _id: `srv-${serial}` } as Sale);
          } else if (outcome === 'refuse') {
            refused.add(serial);
            reject(errorAnswer(422, `refused 422`));
          } else if (outcome === 'unauthorized') {
            reject(errorAnswer(401, `refused 401`));
          } else if (outcome === 'unavailable') {
            reject(errorAnswer(503, `refused 503`));
          } else {
            reject(noAnswerError());
          }
        },
      });
    });
  };

  const makeQueue = () =>
    createOfflineSalesQueue({
      postSale,
      isOnline: () => webViewOnline,
      now: () => clock,
      stampSync: () => {},
    });

  let queue = makeQueue();
  const flush = async () => {
    for (let i = 0; i < 25; i += 1) await Promise.resolve();
  };

  const checkQueue = () => {
    const serials = queue.getState().pendingSales.map((sale) => serialOf(sale.payload));
    const positions = serials.map((s) => queuedOrder.indexOf(s));
    if (positions.some((p, i) => p < 0 || (i > 0 && p <= (positions[i - 1] ?? -1)))) {
      failures.push(`queue out of order: ${serials.join(',')}`);
    }
    // What a restart at this moment would find.
    const storedSerials = offlineSalesStorage()
      .peek()
      .map((s) => serialOf(s.payload));
    if (storedSerials.join() !== serials.join()) {
      failures.push(`storage ${storedSerials.join(',')} differs from memory ${serials.join(',')}`);
    }
  };

  const deliver = (index: number) => {
    const [flight] = inFlight.splice(index, 1);
    // Answers to an instance that was restarted away never arrive.
    if (flight && flight.instance === instance) flight.settle();
  };

  const checkout = () => {
    const serial = nextSerial++;
    clock += random.below(2); // two checkouts in one millisecond happen
    void queue
      .getState()
      .submitSale(request(serial))
      .then((result) => {
        if (result.pending) queuedOrder.push(serial);
      })
      // The cashier saw the service's refusal (422, or a session that could not be renewed).
      .catch(() => refused.add(serial))
      .finally(() => finished.add(serial));
  };

  for (let step = 0; step < 60; step += 1) {
    const roll = random.next();
    if (roll < 0.25) checkout();
    else if (roll < 0.5 && inFlight.length > 0) deliver(random.below(inFlight.length));
    else if (roll < 0.65) void queue.getState().processQueue();
    else if (roll < 0.75) lineUp = !lineUp;
    else if (roll < 0.8) webViewOnline = !webViewOnline;
    else if (roll < 0.87) refuseNext = true;
    else if (roll < 0.89) sessionExpired = !sessionExpired;
    else if (roll < 0.9) gatewayDown = !gatewayDown;
    else if (roll < 0.93) {
      instance += 1;
      inFlight = [];
      queue = makeQueue();
    }
    await flush();
    checkQueue();
  }

  // The line comes back for good: answers arrive and replays run until nothing waits.
  lineUp = true;
  webViewOnline = true;
  refuseNext = false;
  sessionExpired = false;
  gatewayDown = false;
  for (let round = 0; round < 200; round += 1) {
    while (inFlight.length > 0) {
      deliver(0);
      await flush();
    }
    if (queue.getState().pendingSales.length === 0 && !queue.getState().isSyncing) break;
    void queue.getState().processQueue();
    await flush();
  }
  checkQueue();

  // A queued sale the service refused is kept aside with its answer, never thrown away.
  const keptAside = refusedRecords(offlineSalesStorageKey).map((record) =>
    serialOf(record.entry.payload as SaleRequest),
  );
  for (const serial of queuedOrder) {
    if (refused.has(serial) && !keptAside.includes(serial)) {
      failures.push(`S${serial} was refused at replay and not kept aside`);
    }
  }
  for (const serial of finished) {
    const times = accepted.filter((s) => s === serial).length;
    const settled = refused.has(serial) ? times === 0 : times === 1;
    if (!settled)
      failures.push(`S${serial} accepted ${times} times, refused ${refused.has(serial)}`);
  }
  const acceptedQueued = accepted.filter((s) => queuedOrder.includes(s));
  const expectedOrder = queuedOrder.filter((s) => acceptedQueued.includes(s));
  if (acceptedQueued.join() !== expectedOrder.join()) {
    failures.push(
      `queued sales posted as ${acceptedQueued.join(',')}, queued ${expectedOrder.join(',')}`,
    );
  }
  if (queue.getState().pendingSales.length > 0) failures.push('sales still waiting at the end');
  return failures;
}

describe('the offline sales queue under random checkouts, drops, refusals and replays', () => {
  beforeEach(() => {
    // Toasts start timers; replays log their drops.
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    vi.spyOn(console, 'error').mockImplementation(() => {});
  });
  afterEach(() => vi.useRealTimers());

  it('never loses, repeats or reorders a sale the service did not refuse', async () => {
    const runs = 400;
    for (let seed = 1; seed <= runs; seed += 1) {
      localStorage.clear();
      const failures = await runSession(seed);
      expect({ seed, failures }).toEqual({ seed, failures: [] });
    }
  });
});
