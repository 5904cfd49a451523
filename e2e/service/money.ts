/** Naira to the kobo. */
export const round2 = (value: number): number => Math.round((value + Number.EPSILON) * 100) / 100;

/** "₦1,234.5", as the front end writes amounts. */
export const naira = (value: number): string =>
  `₦${value.toLocaleString('en-NG', { maximumFractionDigits: 2 })}`;
