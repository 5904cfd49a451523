import { act, render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { CustomersApi } from '../../core/domain/customers-api';
import type { Customer } from '../../core/records/customer';
import type { ListResponse } from '../../core/records/list-response';

import { CustomerSearchBox } from './CustomerSearchBox';

vi.mock('../../core/domain/customers-api', () => ({ CustomersApi: { getCustomers: vi.fn() } }));

const ada: Customer = { _id: 'c1', name: 'Ada Obi', phone: '0803' };
const bola: Customer = { _id: 'c2', name: 'Bola Ade', email: 'bola@x.ng' };
const page = (data: Customer[]) => ({ data }) as ListResponse<Customer>;

function renderBox() {
  const onSelect = vi.fn();
  const onAddNew = vi.fn();
  render(<CustomerSearchBox selected={null} onSelect={onSelect} onAddNew={onAddNew} />);
  return { onSelect, onAddNew, field: screen.getByRole('textbox') };
}

beforeEach(() => vi.resetAllMocks());

describe('CustomerSearchBox', () => {
  it('asks for ten active customers and picks one', async () => {
    vi.mocked(CustomersApi.getCustomers).mockResolvedValue(page([ada, bola]));
    const { onSelect, field } = renderBox();
    await userEvent.type(field, 'ad');
    expect(screen.getByText('Searching…')).toBeInTheDocument();
    await screen.findByText('Ada Obi');
    expect(CustomersApi.getCustomers).toHaveBeenCalledTimes(1);
    expect(CustomersApi.getCustomers).toHaveBeenCalledWith({
      search: 'ad',
      status: 'ACTIVE',
      limit: 10,
    });
    expect(screen.getByText('bola@x.ng')).toBeInTheDocument();

    await userEvent.click(screen.getByText('Ada Obi'));
    expect(onSelect).toHaveBeenCalledWith(ada);
    expect(field).toHaveValue('');
  });

  it('ignores an older answer that arrives after the newer one', async () => {
    let answerOld!: (value: ListResponse<Customer>) => void;
    vi.mocked(CustomersApi.getCustomers)
      .mockReturnValueOnce(new Promise((resolve) => (answerOld = resolve)))
      .mockResolvedValueOnce(page([bola]));
    const { field } = renderBox();

    await userEvent.type(field, 'a');
    await waitFor(() => expect(CustomersApi.getCustomers).toHaveBeenCalledTimes(1));
    await userEvent.type(field, 'b');
    await screen.findByText('Bola Ade');
    await act(async () => answerOld(page([ada])));

    expect(screen.queryByText('Ada Obi')).toBeNull();
    expect(screen.getByText('Bola Ade')).toBeInTheDocument();
  });

  it('shows no customers on a failure and always offers to add one', async () => {
    vi.mocked(CustomersApi.getCustomers).mockRejectedValue(new Error('down'));
    const { onAddNew, field } = renderBox();
    await userEvent.type(field, 'zz');
    await screen.findByText('No customers found.');
    await userEvent.click(screen.getByRole('button', { name: /Add New Customer/ }));
    expect(onAddNew).toHaveBeenCalledOnce();
    expect(screen.queryByText('No customers found.')).toBeNull();
  });

  it('shows the picked customer as a chip that can be cleared', async () => {
    const onSelect = vi.fn();
    render(<CustomerSearchBox selected={ada} onSelect={onSelect} onAddNew={() => {}} />);
    expect(screen.getByText('0803')).toBeInTheDocument();
    await userEvent.click(screen.getByRole('button', { name: 'Clear customer' }));
    expect(onSelect).toHaveBeenCalledWith(null);
  });
});
