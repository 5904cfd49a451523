import { dropdownPlacement } from './use-dropdown-placement';

const field = (top: number, height = 36) => new DOMRect(100, top, 300, height);

describe('where the customer drop-down goes', () => {
  it.each([
    ['under a field high in the window', field(100), { top: 140, maxHeight: 260 }],
    [
      'under a field with room enough below, though more above',
      field(290),
      { top: 330, maxHeight: 260 },
    ],
    ['over a field low in the window', field(500), { bottom: 104, maxHeight: 260 }],
    ['under a tall field, cut to the room left', field(150, 300), { top: 454, maxHeight: 138 }],
  ])('opens %s', (_case, anchor, expected) => {
    expect(dropdownPlacement(anchor, 600, 260)).toEqual({
      position: 'fixed',
      left: 100,
      width: 300,
      ...expected,
    });
  });
});
