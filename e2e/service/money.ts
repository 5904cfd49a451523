/** Naira to the kobo. */
export const round2 = (value: number): number => {
  // Trimmed to 15 digits first: 2.975 is 2.97499… in binary, and a half kobo rounds away from 0.
  const kobo = Math.round(Number((Math.abs(value) * 100).toPrecision(15)));
  return (Math.sign(value) * kobo) / 100 || 0;
};

/** "₦1,234.5", as the front end writes amounts. */
export const naira = (value: number): string =>
  `₦${value.toLocaleString('en-NG', { maximumFractionDigits: 2 })}`;
