import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';

import { PasswordInput } from './PasswordInput';

function Form({ onSubmit }: { onSubmit: () => void }) {
  const [first, setFirst] = useState('');
  const [second, setSecond] = useState('');
  return (
    <form
      onSubmit={(event) => {
        event.preventDefault();
        onSubmit();
      }}
    >
      <label htmlFor="pw">Password</label>
      <PasswordInput id="pw" value={first} onChange={(e) => setFirst(e.target.value)} />
      <label htmlFor="pw2">Confirm</label>
      <PasswordInput id="pw2" value={second} onChange={(e) => setSecond(e.target.value)} />
    </form>
  );
}

describe('PasswordInput', () => {
  it('starts hidden and each field switches on its own without submitting the form', async () => {
    const onSubmit = vi.fn();
    render(<Form onSubmit={onSubmit} />);
    const password = screen.getByLabelText('Password');
    const confirm = screen.getByLabelText('Confirm');
    expect(password).toHaveAttribute('type', 'password');
    expect(password).toHaveClass('login-input');
    expect(password).toHaveAttribute('placeholder', '••••••••');

    await userEvent.type(password, 's3cret');
    const [firstSwitch] = screen.getAllByRole('button', { name: 'Show password' });
    await userEvent.click(firstSwitch!);

    expect(password).toHaveAttribute('type', 'text');
    expect(password).toHaveValue('s3cret');
    expect(confirm).toHaveAttribute('type', 'password');
    expect(screen.getByRole('button', { name: 'Hide password' })).toBeInTheDocument();
    expect(onSubmit).not.toHaveBeenCalled();

    await userEvent.click(screen.getByRole('button', { name: 'Hide password' }));
    expect(password).toHaveAttribute('type', 'password');
  });
});
