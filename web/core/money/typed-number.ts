import { fromKobo, nairaText, toKobo } from './money';

/**
 * The largest amount (and count) the system takes: ₦1,000,000,000,000 is 10^14 kobo, well inside
 * the 2^53 that a number holds exactly, so sums of a few such amounts stay exact too.
 */
export const largestAmount = 1_000_000_000_000;

/**
 * What a field counts: naira to the kobo, whole pieces, quarters of a unit (rounded to the
 * nearest), or stock, which the counter sells in quarters: whole or quarter counts, as typed.
 */
export type TypedKind = 'amount' | 'pieces' | 'quarters' | 'stock';

export interface TypedRule {
  kind: TypedKind;
  /** `positive`: above 0; `zero` (the default): 0 or more. An empty field reads as 0. */
  least?: 'positive' | 'zero';
  /** How the refusal names the value: "an amount", "the discount", "a price", … */
  noun?: string;
}

export type TypedNumber = { value: number; refusal?: never } | { refusal: string; value?: never };

const defaultNoun: Record<TypedKind, string> = {
  amount: 'an amount',
  pieces: 'a count',
  quarters: 'a quantity',
  stock: 'a count',
};

const example: Record<TypedKind, string> = {
  amount: '1,500.50',
  pieces: '12',
  quarters: '1.25',
  stock: '29.5',
};

// Digits with one decimal point; thousands may be grouped by commas or blanks (also the no-break
// blanks that a copied, locale-formatted figure carries). A comma never stands for the point.
const plainNumber = /^\d*\.?\d*$/;
const groupedNumber = /^\d{1,3}(?:([, \u00a0\u202f])\d{3})(?:\1\d{3})*(?:\.\d*)?$/;

function capitalised(text: string): string {
  return text.charAt(0).toUpperCase() + text.slice(1);
}

/** The refusal texts of a rule, one per way a typed value can fail it. */
export function typedRefusals(rule: TypedRule) {
  const noun = rule.noun ?? defaultNoun[rule.kind];
  const limit = rule.kind === 'amount' ? nairaText(largestAmount) : largestAmount.toLocaleString();
  return {
    notNumber: `Type ${noun} in digits, such as ${example[rule.kind]}.`,
    negative: `${capitalised(noun)} cannot be negative.`,
    notPositive: `Enter ${noun} greater than 0.`,
    tooLarge: `${capitalised(noun)} cannot be above ${limit}.`,
    notWhole: `${capitalised(noun)} must be a whole number.`,
    notQuarter: `${capitalised(noun)} must be whole or end in .25, .5 or .75.`,
  };
}

/**
 * What a person typed into an amount or count field, read as the system keeps it: an amount to
 * the kobo, pieces whole, quarters to the nearest quarter. Anything that is not such a number
 * (an exponent, a second point, a figure past `largestAmount`) is refused with a text for the
 * field; nothing that could turn into Infinity or lose digits is ever sent.
 */
export function readTypedNumber(text: string, rule: TypedRule): TypedNumber {
  const refusals = typedRefusals(rule);
  let typed = text.trim();
  const negative = typed.startsWith('-');
  if (negative) typed = typed.slice(1).trimStart();
  if (!(plainNumber.test(typed) || groupedNumber.test(typed)) || typed === '.') {
    return { refusal: refusals.notNumber };
  }
  const figure = Number(typed.replace(/[, \u00a0\u202f]/g, '') || '0');
  if (figure > largestAmount) return { refusal: refusals.tooLarge };
  if (negative && figure !== 0) {
    return { refusal: rule.least === 'positive' ? refusals.notPositive : refusals.negative };
  }

  let value: number;
  if (rule.kind === 'amount') value = fromKobo(toKobo(figure));
  else if (rule.kind === 'quarters') value = Math.round(figure * 4) / 4;
  else if (rule.kind === 'stock') {
    // No unit holds a fifth of a piece: a count the counter could not have left is refused.
    if (!Number.isInteger(figure * 4)) return { refusal: refusals.notQuarter };
    value = figure;
  } else if (Number.isInteger(figure)) value = figure;
  else return { refusal: refusals.notWhole };

  if (rule.least === 'positive' && !(value > 0)) return { refusal: refusals.notPositive };
  return { value };
}

/** The refusal of a typed text under a rule, or undefined when it reads. */
export function typedRefusal(text: string, rule: TypedRule): string | undefined {
  return readTypedNumber(text, rule).refusal;
}
