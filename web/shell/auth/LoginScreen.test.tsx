import { render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { useAuthStore } from '../../core/auth/auth-store';
import { failingAction, resetAuthStore, succeedingAction } from '../../test/auth-store-stub';

import { LoginScreen } from './LoginScreen';

beforeEach(() => resetAuthStore());

describe('LoginScreen', () => {
  it.each([
    { email: '', password: '', busy: false, enabled: false },
    { email: 'ada@shop.ng', password: '', busy: false, enabled: false },
    { email: '', password: 'secret123', busy: false, enabled: false },
    { email: 'ada@shop.ng', password: 'secret123', busy: false, enabled: true },
    { email: 'ada@shop.ng', password: 'secret123', busy: true, enabled: false },
  ])(
    'enables Sign In only with both fields filled and nothing running ($email / $password / busy $busy)',
    async ({ email, password, busy, enabled }) => {
      resetAuthStore({ isLoading: busy });
      render(<LoginScreen />);
      if (email) await userEvent.type(screen.getByLabelText('Email'), email);
      if (password) await userEvent.type(screen.getByLabelText('Password'), password);
      const button = screen.getByRole('button', { name: busy ? 'Signing in...' : 'Sign In' });
      expect(button).toHaveProperty('disabled', !enabled);
    },
  );

  it('uses an e-mail field and a hidden password field', () => {
    render(<LoginScreen />);
    expect(screen.getByLabelText('Email')).toHaveAttribute('type', 'email');
    expect(screen.getByLabelText('Email')).toBeRequired();
    expect(screen.getByLabelText('Password')).toHaveAttribute('type', 'password');
    expect(screen.getByLabelText('Password')).toHaveAttribute('autocomplete', 'current-password');
  });

  it('signs in with the typed address and password when Enter is pressed', async () => {
    const login = vi.fn(succeedingAction());
    resetAuthStore({ login });
    render(<LoginScreen />);
    await userEvent.type(screen.getByLabelText('Email'), 'ada@shop.ng');
    await userEvent.type(screen.getByLabelText('Password'), 'secret123{Enter}');
    expect(login).toHaveBeenCalledExactlyOnceWith('ada@shop.ng', 'secret123');
  });

  it('shows the service message, logs the failure and keeps what was typed', async () => {
    const consoleError = vi.spyOn(console, 'error').mockImplementation(() => {});
    resetAuthStore({ login: vi.fn(failingAction('Invalid email or password')) });
    render(<LoginScreen />);
    await userEvent.type(screen.getByLabelText('Email'), 'ada@shop.ng');
    await userEvent.type(screen.getByLabelText('Password'), 'wrong-pass');
    await userEvent.click(screen.getByRole('button', { name: 'Sign In' }));

    expect(await screen.findByRole('alert')).toHaveTextContent('Invalid email or password');
    expect(consoleError).toHaveBeenCalledWith('Login Error:', expect.any(Error));
    expect(screen.getByLabelText('Email')).toHaveValue('ada@shop.ng');
    expect(screen.getByLabelText('Password')).toHaveValue('wrong-pass');
  });

  it('shows a spinner and the busy label while an auth action runs', () => {
    resetAuthStore({ isLoading: true });
    render(<LoginScreen />);
    expect(screen.getByRole('button', { name: 'Signing in...' })).toBeDisabled();
    expect(screen.queryByRole('button', { name: 'Sign In' })).not.toBeInTheDocument();
  });

  it.each([
    { link: 'Forgot password?', view: 'forgot' },
    { link: "Don't have an account? Register", view: 'register' },
  ])('"$link" goes to $view and leaves the error in place', async ({ link, view }) => {
    resetAuthStore({ error: 'Login failed' });
    const onNavigate = vi.fn();
    render(<LoginScreen onNavigate={onNavigate} />);
    await userEvent.click(screen.getByRole('button', { name: link }));
    expect(onNavigate).toHaveBeenCalledExactlyOnceWith(view);
    await waitFor(() => expect(useAuthStore.getState().error).toBe('Login failed'));
  });
});
