import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { CustomersApi } from '../../core/domain/customers-api';
import type { Customer } from '../../core/records/customer';
import { useToastStore } from '../../core/toast/toast-store';
import { errorAnswer } from '../../test/answers';

import { AddCustomerDialog, useAddCustomer } from './AddCustomerDialog';

vi.mock('../../core/domain/customers-api', () => ({
  CustomersApi: { createCustomer: vi.fn() },
}));

const toasts = () => useToastStore.getState().toasts.map(({ type, message }) => [type, message]);

function Counter({ onAdded }: { onAdded: (customer: Customer) => void }) {
  const dialog = useAddCustomer(onAdded);
  return (
    <>
      <button type="button" onClick={dialog.openAdd}>
        Add New Customer
      </button>
      <AddCustomerDialog dialog={dialog} />
    </>
  );
}

async function openWithName(name: string) {
  const user = userEvent.setup();
  const onAdded = vi.fn();
  render(<Counter onAdded={onAdded} />);
  await user.click(screen.getByRole('button', { name: 'Add New Customer' }));
  await user.type(screen.getByRole('textbox', { name: 'Client Name' }), name);
  return { user, onAdded };
}

const nameField = () => screen.getByRole<HTMLInputElement>('textbox', { name: 'Client Name' });

beforeEach(() => useToastStore.setState({ toasts: [] }));

describe('the counter’s quick add of a customer', () => {
  it('makes the new customer the sale’s customer and opens empty next time', async () => {
    const ada: Customer = { _id: 'c1', name: 'Ada' };
    vi.mocked(CustomersApi.createCustomer).mockResolvedValue(ada);
    const { user, onAdded } = await openWithName('Ada');
    await user.click(screen.getByRole('button', { name: 'Save Customer' }));

    expect(CustomersApi.createCustomer).toHaveBeenCalledWith(
      expect.objectContaining({ name: 'Ada' }),
    );
    expect(onAdded).toHaveBeenCalledExactlyOnceWith(ada);
    expect(screen.queryByRole('dialog', { name: 'Add New Customer' })).toBeNull();
    expect(toasts()).toEqual([['success', 'Customer added.']]);
    await user.click(screen.getByRole('button', { name: 'Add New Customer' }));
    expect(nameField().value).toBe('');
  });

  it('keeps what was typed when the form is given up, for the next opening', async () => {
    const { user } = await openWithName('Bola');
    await user.click(screen.getByRole('button', { name: 'Cancel' }));
    expect(screen.queryByRole('dialog', { name: 'Add New Customer' })).toBeNull();
    await user.click(screen.getByRole('button', { name: 'Add New Customer' }));
    expect(nameField().value).toBe('Bola');
  });

  it('stays open with what was typed when the service refuses the customer', async () => {
    vi.mocked(CustomersApi.createCustomer).mockRejectedValue(errorAnswer(500));
    const { user, onAdded } = await openWithName('Chidi');
    await user.click(screen.getByRole('button', { name: 'Save Customer' }));

    expect(toasts()).toEqual([['error', 'Failed to add customer.']]);
    expect(onAdded).not.toHaveBeenCalled();
    expect(nameField().value).toBe('Chidi');
  });
});
