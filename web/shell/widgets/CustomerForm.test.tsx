import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';

import { CustomerForm } from './CustomerForm';
import { emptyCustomerForm, type CustomerFormData } from './customer-form-data';

function Harness({
  onSubmit,
  isSaving = false,
}: {
  onSubmit: (data: CustomerFormData) => void;
  isSaving?: boolean;
}) {
  const [form, setForm] = useState(emptyCustomerForm);
  return (
    <CustomerForm
      formData={form}
      onChange={setForm}
      onSubmit={(event) => {
        event.preventDefault();
        onSubmit(form);
      }}
      onCancel={() => {}}
      isSaving={isSaving}
    />
  );
}

describe('CustomerForm', () => {
  it('hands the whole form over with every field typed', async () => {
    const onSubmit = vi.fn();
    render(<Harness onSubmit={onSubmit} />);
    await userEvent.type(screen.getByLabelText('Client Name'), 'Ada Obi');
    await userEvent.type(screen.getByLabelText('Phone Number'), '0803');
    await userEvent.type(screen.getByLabelText('Email'), 'ada@x.ng');
    await userEvent.type(screen.getByLabelText('Address'), '1 Broad St');
    await userEvent.type(screen.getByLabelText('City'), 'Lagos');
    await userEvent.type(screen.getByLabelText('State'), 'Lagos');
    await userEvent.type(screen.getByLabelText('Notes (optional)'), 'VIP');
    await userEvent.click(screen.getByRole('button', { name: 'Save Client' }));
    expect(onSubmit).toHaveBeenCalledWith({
      name: 'Ada Obi',
      phone: '0803',
      email: 'ada@x.ng',
      address: '1 Broad St',
      city: 'Lagos',
      state: 'Lagos',
      notes: 'VIP',
    });
  });

  it('will not submit without a name and shows its saving state', () => {
    const onSubmit = vi.fn();
    render(<Harness onSubmit={onSubmit} isSaving />);
    expect(screen.getByLabelText('Client Name')).toBeRequired();
    expect(screen.getByRole('button', { name: 'Saving…' })).toBeDisabled();
  });
});
