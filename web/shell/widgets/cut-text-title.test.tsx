import { fireEvent, render, screen } from '@testing-library/react';

import { titleCutCell } from './cut-text-title';

/** Lays the cell out as an engine would: `shown` pixels of `needed`. */
function layOut(cell: HTMLElement, needed: number, shown: number) {
  Object.defineProperty(cell, 'scrollWidth', { configurable: true, value: needed });
  Object.defineProperty(cell, 'clientWidth', { configurable: true, value: shown });
}

function renderTable() {
  render(
    <div onMouseOver={titleCutCell}>
      <table className="data-table">
        <tbody>
          <tr>
            <td>
              <span>Babatunde Lawal</span>
            </td>
            <td title="Owed since March">₦450</td>
          </tr>
        </tbody>
      </table>
    </div>,
  );
  return {
    name: screen.getByText('Babatunde Lawal').closest('td')!,
    owed: screen.getByText('₦450'),
  };
}

describe('a table cell cut with an ellipsis', () => {
  it('shows its whole text on hover, also when the pointer is over its inner text', () => {
    const { name } = renderTable();
    layOut(name, 300, 120);
    fireEvent.mouseOver(screen.getByText('Babatunde Lawal'));
    expect(name).toHaveAttribute('title', 'Babatunde Lawal');
  });

  it('drops that tooltip once its text fits, and never touches a title of the screen’s own', () => {
    const { name, owed } = renderTable();
    layOut(name, 300, 120);
    fireEvent.mouseOver(name);
    layOut(name, 120, 120);
    fireEvent.mouseOver(name);
    expect(name).not.toHaveAttribute('title');

    layOut(owed, 300, 40);
    fireEvent.mouseOver(owed);
    expect(owed).toHaveAttribute('title', 'Owed since March');
  });
});
