import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { useAuthStore } from '../../core/auth/auth-store';
import { failingAction, resetAuthStore, succeedingAction } from '../../test/auth-store-stub';

import { ForgotPasswordScreen } from './ForgotPasswordScreen';

beforeEach(() => resetAuthStore());

describe('ForgotPasswordScreen', () => {
  it('asks for a code with the typed address and hands the address on', async () => {
    const forgotPassword = vi.fn(succeedingAction());
    const onNavigate = vi.fn();
    resetAuthStore({ forgotPassword });
    render(<ForgotPasswordScreen onNavigate={onNavigate} />);
    expect(screen.getByRole('button', { name: 'Send Reset Code' })).toBeDisabled();
    await userEvent.type(screen.getByLabelText('Email'), 'ada@shop.ng{Enter}');
    expect(forgotPassword).toHaveBeenCalledExactlyOnceWith('ada@shop.ng');
    expect(onNavigate).toHaveBeenCalledExactlyOnceWith('verify-otp', { email: 'ada@shop.ng' });
  });

  it('stays with the address kept when the request fails', async () => {
    const consoleError = vi.spyOn(console, 'error').mockImplementation(() => {});
    const onNavigate = vi.fn();
    resetAuthStore({ forgotPassword: vi.fn(failingAction('No account with that email')) });
    render(<ForgotPasswordScreen onNavigate={onNavigate} />);
    await userEvent.type(screen.getByLabelText('Email'), 'ada@shop.ng');
    await userEvent.click(screen.getByRole('button', { name: 'Send Reset Code' }));
    expect(await screen.findByRole('alert')).toHaveTextContent('No account with that email');
    expect(consoleError).toHaveBeenCalledWith('Forgot password error:', expect.any(Error));
    expect(screen.getByLabelText('Email')).toHaveValue('ada@shop.ng');
    expect(onNavigate).not.toHaveBeenCalled();
  });

  it('shows the busy label while sending', () => {
    resetAuthStore({ isLoading: true });
    render(<ForgotPasswordScreen />);
    expect(screen.getByRole('button', { name: 'Sending...' })).toBeDisabled();
  });

  it('"Back to Sign In" clears the error and returns to sign-in', async () => {
    resetAuthStore({ error: 'Login failed' });
    const onNavigate = vi.fn();
    render(<ForgotPasswordScreen onNavigate={onNavigate} />);
    await userEvent.click(screen.getByRole('button', { name: 'Back to Sign In' }));
    expect(useAuthStore.getState().error).toBeNull();
    expect(onNavigate).toHaveBeenCalledExactlyOnceWith('login');
  });
});
