import { badgeOf } from './status-badge';

describe('a badge read from a table of tones', () => {
  const badge = badgeOf({ paid: 'success', overdue: 'danger' }, 'info', (value) =>
    value.toUpperCase(),
  );

  it.each([
    ['a known value', 'paid', 'PAID', 'badge badge-success'],
    ['another known value', 'overdue', 'OVERDUE', 'badge badge-danger'],
    ['a value the table does not know', 'Discontinued', 'DISCONTINUED', 'badge badge-info'],
    ['a name every object carries', 'constructor', 'CONSTRUCTOR', 'badge badge-info'],
  ])('shows %s in its tone', (_case, value, text, className) => {
    expect(badge(value)).toEqual({ text, className });
  });

  it('shows the value as it came without a text reader', () => {
    expect(badgeOf({}, 'warning')('Draft')).toEqual({
      text: 'Draft',
      className: 'badge badge-warning',
    });
  });
});
