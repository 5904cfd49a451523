import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { ListHeader } from './ListHeader';

describe('a list page’s header', () => {
  it('names the search box by its placeholder without the ellipsis and reports what is typed', async () => {
    const onSearch = vi.fn();
    render(
      <ListHeader title="Suppliers" searchPlaceholder="Search suppliers…" onSearch={onSearch} />,
    );
    expect(screen.getByRole('heading', { name: 'Suppliers' })).toBeInTheDocument();
    await userEvent.type(screen.getByRole('searchbox', { name: 'Search suppliers' }), 'a');
    expect(onSearch).toHaveBeenCalledWith('a');
  });

  it.each([
    ['with the right to add', () => {}, 1],
    ['without the right to add', undefined, 0],
  ])('has an add button only %s', (_case, onAdd, buttons) => {
    render(<ListHeader title="Branches" addLabel="+ Add Branch" onAdd={onAdd} />);
    expect(screen.queryAllByRole('button', { name: '+ Add Branch' })).toHaveLength(buttons);
    expect(screen.queryByRole('searchbox')).not.toBeInTheDocument();
  });
});
