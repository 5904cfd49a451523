import type { AppSession } from './webdriver';

// Driving a form in the real window as a user does, and telling whether a text reads whole.

/** Presses the first visible, enabled button whose name or text matches, as a user picks it. */
export async function press(app: AppSession, text: RegExp): Promise<void> {
  const deadline = Date.now() + 15_000;
  for (;;) {
    const others = await app.execute<string>(
      `const pattern = new RegExp(arguments[0], arguments[1]);
       const scope = [...document.querySelectorAll('[role="dialog"]')]
         .find((dialog) => dialog.getClientRects().length > 0) ??
         document.querySelector('.tab-panel:not([hidden])');
       const named = (b) => [b.getAttribute('aria-label'), (b.textContent ?? '').trim()];
       const button = [...scope.querySelectorAll('button')].find((b) =>
         named(b).some((name) => name !== null && pattern.test(name)) &&
         b.getClientRects().length > 0 && !b.disabled);
       if (button) button.click();
       return button ? '' : [...scope.querySelectorAll('button')].map((b) => named(b).join('/')).join(', ');`,
      text.source,
      text.flags,
    );
    if (others === '') return;
    if (Date.now() > deadline) throw new Error(`no button ${text}, only: ${others}`);
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

/**
 * Types into the field of that accessible name as the field's own input would take it: the
 * whole text at once, as a paste does. The text is in the field afterwards.
 */
export async function typeInto(
  app: AppSession,
  field: string,
  text: string,
  waitMs = 15_000,
): Promise<void> {
  const deadline = Date.now() + waitMs;
  for (;;) {
    const others = await app.execute<string>(
      `const [name, text] = arguments;
       const input = [...document.querySelectorAll('input')].find((el) =>
         el.getClientRects().length > 0 &&
         (el.getAttribute('aria-label') === name ||
          el.closest('label')?.querySelector('.form-field-label')?.textContent === name));
       if (!input) {
         return [...document.querySelectorAll('input')].filter((el) => el.getClientRects().length > 0)
           .map((el) => el.getAttribute('aria-label') ?? el.closest('label')?.textContent).join(', ');
       }
       input.focus();
       Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(input, text);
       input.dispatchEvent(new Event('input', { bubbles: true }));
       return input.value === text ? '' : 'typed ' + input.value;`,
      field,
      text,
    );
    if (others === '') return;
    if (Date.now() > deadline) throw new Error(`no field ${field}, only: ${others}`);
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

/**
 * Page-side: `wholeFaults(el)`, what keeps an element from being read: outside the window or a
 * pane that clips it, covered by something else, or cut inside its own box. Empty when whole.
 */
export const wholeFaultsScript = `function wholeFaults(el) {
     const box = el.getBoundingClientRect();
     const faults = [];
     let view = { left: 0, top: 0, right: innerWidth, bottom: innerHeight };
     // Panes clip what lies inside them, up to a fixed layer (a dialog), which the window holds.
     for (let up = el.parentElement; up; up = up.parentElement) {
       const style = getComputedStyle(up);
       if (style.position === 'fixed') break;
       if (!/auto|scroll|hidden|clip/.test(style.overflow)) continue;
       const pane = up.getBoundingClientRect();
       view = {
         left: Math.max(view.left, pane.left), top: Math.max(view.top, pane.top),
         right: Math.min(view.right, pane.right), bottom: Math.min(view.bottom, pane.bottom),
       };
     }
     if (box.left < view.left - 0.5 || box.right > view.right + 0.5 ||
         box.top < view.top - 0.5 || box.bottom > view.bottom + 0.5) {
       faults.push('out of view: ' + JSON.stringify({ box: [box.left, box.top, box.right, box.bottom].map(Math.round),
         view: [view.left, view.top, view.right, view.bottom].map(Math.round) }));
     }
     for (const rect of el.getClientRects()) {
       const x = rect.left + rect.width / 2;
       const y = rect.top + rect.height / 2;
       const top = document.elementFromPoint(x, y);
       if (top && top !== el && !el.contains(top)) {
         faults.push('covered by ' + top.tagName.toLowerCase() + '.' + [...top.classList].join('.'));
       }
     }
     if (el.scrollWidth > el.clientWidth + 1 && getComputedStyle(el).display !== 'inline') {
       faults.push('cut off inside its box');
     }
     return faults;
   }`;
