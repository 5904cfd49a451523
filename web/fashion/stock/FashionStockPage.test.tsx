import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { writeCache } from '../../core/offline/response-cache';
import { buildFashionItem } from '../../test/msw/builders';
import { noAnswer } from '../../test/msw/handlers/errors';
import { fashionHandlers } from '../../test/msw/handlers/fashion';
import { recordRequests, server, startMockService } from '../../test/msw/server';

import { FashionStockPage } from './FashionStockPage';

startMockService();
const log = recordRequests();

const stock = () => [
  buildFashionItem({
    _id: 'a',
    name: 'Coral Beads',
    category: 'accessories',
    unit: 'pieces',
    quantity: 5,
  }),
  buildFashionItem({
    _id: 'b',
    name: 'Aso-Oke',
    category: 'ready-wear',
    quantity: 5.25,
    status: 'inactive',
  }),
];

const row = (name: string) => screen.getByText(name).closest('tr') as HTMLElement;

beforeEach(() => {
  vi.spyOn(console, 'warn').mockImplementation(() => {});
});

describe('the fashion stock list', () => {
  it('shows every item, inactive ones too, red at five units or fewer', async () => {
    server.use(...fashionHandlers({ items: stock() }).handlers);
    render(<FashionStockPage />);
    expect(screen.getByText('Loading stock...')).toBeInTheDocument();
    await screen.findByText('Coral Beads');
    expect(
      within(row('Coral Beads'))
        .getAllByRole('cell')
        .map((c) => c.textContent),
    ).toEqual(['Coral Beads', 'Accessories', '5 pieces', '₦6,000', '₦9,500']);
    expect(within(row('Coral Beads')).getByText('5 pieces')).toHaveClass('fashion-low');
    expect(within(row('Aso-Oke')).getByText('Ready-wear')).toBeInTheDocument();
    expect(within(row('Aso-Oke')).getByText('5.25 yards')).not.toHaveClass('fashion-low');
    expect((await log.all())[0]?.query).toEqual({ search: '', category: '' });
  });

  it('filters by category and name, without asking for a status', async () => {
    server.use(...fashionHandlers({ items: stock() }).handlers);
    const user = userEvent.setup();
    render(<FashionStockPage />);
    await screen.findByText('Coral Beads');
    await user.click(screen.getByRole('button', { name: 'Accessories' }));
    await user.type(screen.getByPlaceholderText('Search items by name, barcode, SKU...'), 'zz');
    await screen.findByText('No fashion inventory items found');
    expect((await log.all()).at(-1)?.query).toEqual({ search: 'zz', category: 'accessories' });
    expect(screen.getByRole('button', { name: 'All Categories' })).toHaveAttribute(
      'aria-pressed',
      'false',
    );
  });

  it('shows the kept stock under its strip when the service cannot be reached', async () => {
    writeCache('fashion_inventory_list', stock());
    server.use(noAnswer('get', '/fashion/inventory'));
    render(<FashionStockPage />);
    await screen.findByText('Offline — showing cached fashion stock.');
    expect(screen.getByText('Coral Beads')).toBeInTheDocument();
  });
});
