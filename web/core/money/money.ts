// Amounts are combined in kobo so that totals never carry binary floating-point noise.

/** Whole kobo of a naira amount, halves away from zero. */
export function toKobo(naira: number): number {
  if (!Number.isFinite(naira)) return 0;
  // 1.005 * 100 is 100.49999999999999 in binary; trimming to 15 digits restores 100.5.
  const scaled = Number((Math.abs(naira) * 100).toPrecision(15));
  const kobo = Math.sign(naira) * Math.round(scaled);
  return kobo === 0 ? 0 : kobo; // no "-0" on screen
}

export function fromKobo(kobo: number): number {
  return Math.round(kobo) / 100;
}

/** A naira amount cut to the kobo. */
export function roundToKobo(naira: number): number {
  return fromKobo(toKobo(naira));
}

/** A sum kept in fractions of a kobo, to whole kobo, halves away from zero. */
export function wholeKobo(kobo: number): number {
  return Math.sign(kobo) * Math.round(Math.abs(kobo)) || 0;
}

/**
 * A stored or computed amount to whole naira, halves away from zero; float noise below the kobo
 * never decides a half, and a missing or unreadable amount is 0.
 */
export function wholeNaira(value: unknown): number {
  return wholeKobo(toKobo(readAmount(value)) / 100);
}

/** A typed or stored amount as a number: empty, non-numeric or infinite values read as 0. */
export function readAmount(value: unknown): number {
  if (typeof value === 'number') return Number.isFinite(value) ? value : 0;
  if (typeof value === 'string' && value.trim() !== '') {
    const parsed = Number(value);
    return Number.isFinite(parsed) ? parsed : 0;
  }
  return 0;
}

/**
 * Price × quantity less a discount, in kobo and not yet rounded. A kobo price times a quarter
 * quantity is exact in binary, so lines add up without drift and only their sum is rounded.
 */
export function lineKobo(price: unknown, quantity: unknown, discount: unknown = 0): number {
  return toKobo(readAmount(price)) * readAmount(quantity) - toKobo(readAmount(discount));
}

// One formatter for the run: toLocaleString builds one per call, which the counter's grid would
// do for every amount at every render. It is built on first use, not as the page starts: the
// engine's first use of its locale data is slow, and the first screen shows no amount.
let nairaFormat: Intl.NumberFormat | undefined;

/**
 * "₦" and the amount in the web view's locale, to the kobo at most; a stored or typed amount is
 * read first, and a missing or unreadable one is ₦0.
 */
export function nairaText(amount: unknown): string {
  nairaFormat ??= new Intl.NumberFormat(undefined, { maximumFractionDigits: 2 });
  return `₦${nairaFormat.format(roundToKobo(readAmount(amount)))}`;
}
