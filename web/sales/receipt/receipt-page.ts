// Browsers ignore an automatic page height ("80mm auto"), so a receipt printed on the style
// sheet's page alone comes out on a long page that is mostly blank. Before each print the card
// is laid out off screen the way the print rules lay it out, and the page is given its height.

const paperWidthMm = 80;
const insetMm = 4;
const pixelsPerMm = 96 / 25.4;
// A page cut a hair short would push the last line onto a second page.
const slackMm = 1;
const pageRuleId = 'receipt-page-size';

/** The height in millimetres that `card` takes on the roll, without its on-screen parts. */
export function printedHeightMm(card: HTMLElement): number {
  const copy = card.cloneNode(true) as HTMLElement;
  copy.querySelectorAll('.no-print').forEach((node) => node.remove());
  copy.removeAttribute('role');
  copy.setAttribute('aria-hidden', 'true');
  Object.assign(copy.style, {
    position: 'absolute',
    top: '0',
    left: '-10000px',
    boxSizing: 'border-box',
    width: `${paperWidthMm}mm`,
    maxWidth: 'none',
    height: 'auto',
    maxHeight: 'none',
    margin: '0',
    padding: `${insetMm}mm`,
    overflow: 'visible',
    visibility: 'hidden',
  });
  document.body.append(copy);
  const height = copy.getBoundingClientRect().height;
  copy.remove();
  return height / pixelsPerMm;
}

/** The page rule for a card of that height: the paper's width, the card's height, no margin. */
export function receiptPageRule(heightMm: number): string {
  return `@page { size: ${paperWidthMm}mm ${Math.ceil(heightMm + slackMm)}mm; margin: 0; }`;
}

/**
 * While it is mounted, every print of the page (the receipt's button, or the web view's own
 * print) gets a page as tall as the shown card. Returns the remover.
 */
export function sizePrintsToReceipt(card: HTMLElement): () => void {
  const sizePage = () => {
    // A receipt left open in a hidden tab does not print and must not size the page.
    if (card.getClientRects().length === 0) return;
    let rule = document.getElementById(pageRuleId);
    if (!rule) {
      rule = document.createElement('style');
      rule.id = pageRuleId;
      document.head.append(rule);
    }
    rule.textContent = receiptPageRule(printedHeightMm(card));
  };
  const dropRule = () => document.getElementById(pageRuleId)?.remove();
  window.addEventListener('beforeprint', sizePage);
  window.addEventListener('afterprint', dropRule);
  return () => {
    window.removeEventListener('beforeprint', sizePage);
    window.removeEventListener('afterprint', dropRule);
    dropRule();
  };
}
