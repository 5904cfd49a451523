import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { RowActions } from './RowActions';

describe('a row’s buttons', () => {
  it('leaves out the ones the user has no right to and keeps the others in order', () => {
    render(
      <RowActions
        actions={[
          { label: 'View', onClick: () => {} },
          false,
          { label: 'Delete', onClick: () => {}, danger: true },
        ]}
      />,
    );
    expect(screen.getAllByRole('button').map((button) => button.textContent)).toEqual([
      'View',
      'Delete',
    ]);
  });

  it('runs the action of the button pressed, and only that one', async () => {
    const edit = vi.fn();
    const remove = vi.fn();
    render(
      <RowActions
        actions={[
          { label: 'Edit', onClick: edit },
          { label: 'Delete', onClick: remove, danger: true },
        ]}
      />,
    );
    await userEvent.click(screen.getByRole('button', { name: 'Delete' }));
    expect(remove).toHaveBeenCalledTimes(1);
    expect(edit).not.toHaveBeenCalled();
  });
});
