// Codes the service issues are EAN-13 in the 20–29 range that GS1 leaves to in-store use, so they
// never clash with a manufacturer's code.

export function ean13CheckDigit(first12: string): number {
  const sum = [...first12].reduce(
    (total, digit, index) => total + Number(digit) * (index % 2 === 0 ? 1 : 3),
    0,
  );
  return (10 - (sum % 10)) % 10;
}

export function ean13(first12: string): string {
  if (!/^\d{12}$/.test(first12)) throw new Error(`EAN-13 needs 12 digits, got "${first12}"`);
  return first12 + ean13CheckDigit(first12);
}

/** The first free in-store code after those already taken. */
export function issueStoreBarcode(taken: ReadonlySet<string>, start: number): string {
  for (let sequence = start; ; sequence += 1) {
    const code = ean13(`20${String(sequence % 10_000_000_000).padStart(10, '0')}`);
    if (!taken.has(code)) return code;
  }
}
