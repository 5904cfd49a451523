import { render, screen } from '@testing-library/react';

import { ListPane } from './ListPane';

describe('a list pane', () => {
  it.each([
    ['while the list loads', true, false, 'Loading…'],
    ['when the list is empty', false, true, 'No suppliers found. Add one!'],
  ])('shows a note instead of the table %s', (_case, loading, empty, note) => {
    render(
      <ListPane loading={loading} empty={empty} emptyText="No suppliers found. Add one!">
        <table aria-label="Suppliers" />
      </ListPane>,
    );
    expect(screen.getByText(note)).toBeInTheDocument();
    expect(screen.queryByRole('table')).not.toBeInTheDocument();
  });

  it('shows the table once rows have come', () => {
    render(
      <ListPane loading={false} empty={false} emptyText="No suppliers found. Add one!">
        <table aria-label="Suppliers" />
      </ListPane>,
    );
    expect(screen.getByRole('table', { name: 'Suppliers' })).toBeInTheDocument();
    expect(screen.queryByText('No suppliers found. Add one!')).not.toBeInTheDocument();
  });
});
