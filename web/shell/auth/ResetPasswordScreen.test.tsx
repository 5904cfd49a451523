import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { useAuthStore } from '../../core/auth/auth-store';
import { failingAction, resetAuthStore, succeedingAction } from '../../test/auth-store-stub';

import { ResetPasswordScreen } from './ResetPasswordScreen';

beforeEach(() => resetAuthStore());

async function submit(password: string, confirmPassword: string) {
  await userEvent.type(screen.getByLabelText('New Password'), password);
  await userEvent.type(screen.getByLabelText('Confirm Password'), confirmPassword);
  await userEvent.click(screen.getByRole('button', { name: 'Reset Password' }));
}

describe('ResetPasswordScreen', () => {
  it.each([
    { password: 'abc1234', confirm: 'abc1234', message: 'Password must be at least 8 characters.' },
    { password: 'abc1234', confirm: 'zzz', message: 'Password must be at least 8 characters.' },
    { password: 'abcd1234', confirm: 'abcd1235', message: 'Passwords do not match.' },
  ])(
    'refuses "$password" confirmed as "$confirm" with "$message"',
    async ({ password, confirm, message }) => {
      const resetPassword = vi.fn(succeedingAction());
      const onNavigate = vi.fn();
      resetAuthStore({ resetPassword });
      render(<ResetPasswordScreen email="ada@shop.ng" otp="123456" onNavigate={onNavigate} />);
      await submit(password, confirm);
      expect(screen.getByRole('alert')).toHaveTextContent(message);
      expect(resetPassword).not.toHaveBeenCalled();
      expect(onNavigate).not.toHaveBeenCalled();
    },
  );

  it('resets with the carried address and code, then returns to sign-in', async () => {
    const resetPassword = vi.fn(succeedingAction());
    const onNavigate = vi.fn();
    resetAuthStore({ resetPassword });
    render(<ResetPasswordScreen email="ada@shop.ng" otp="123456" onNavigate={onNavigate} />);
    await submit('abcd1234', 'abcd1234');
    expect(resetPassword).toHaveBeenCalledExactlyOnceWith('ada@shop.ng', '123456', 'abcd1234');
    expect(onNavigate).toHaveBeenCalledExactlyOnceWith('login');
  });

  it('clears its own error before each attempt and then shows the service message', async () => {
    const consoleError = vi.spyOn(console, 'error').mockImplementation(() => {});
    resetAuthStore({ resetPassword: vi.fn(failingAction('OTP has expired')) });
    render(<ResetPasswordScreen email="ada@shop.ng" otp="123456" />);
    await submit('short', 'short');
    expect(screen.getByRole('alert')).toHaveTextContent('Password must be at least 8 characters.');

    await userEvent.type(screen.getByLabelText('New Password'), '1234');
    await userEvent.type(screen.getByLabelText('Confirm Password'), '1234');
    await userEvent.click(screen.getByRole('button', { name: 'Reset Password' }));
    expect(await screen.findByRole('alert')).toHaveTextContent('OTP has expired');
    expect(consoleError).toHaveBeenCalledWith('Reset password error:', expect.any(Error));
    expect(screen.getByLabelText('New Password')).toHaveValue('short1234');
  });

  it.each([
    { password: '', confirm: '' },
    { password: 'abcd1234', confirm: '' },
    { password: '', confirm: 'abcd1234' },
  ])('keeps Reset Password disabled with a field empty', async ({ password, confirm }) => {
    render(<ResetPasswordScreen email="ada@shop.ng" otp="123456" />);
    if (password) await userEvent.type(screen.getByLabelText('New Password'), password);
    if (confirm) await userEvent.type(screen.getByLabelText('Confirm Password'), confirm);
    expect(screen.getByRole('button', { name: 'Reset Password' })).toBeDisabled();
  });

  it('"Back to Sign In" clears the error and returns to sign-in', async () => {
    resetAuthStore({ error: 'Invalid or expired code' });
    const onNavigate = vi.fn();
    render(<ResetPasswordScreen email="ada@shop.ng" otp="123456" onNavigate={onNavigate} />);
    await userEvent.click(screen.getByRole('button', { name: 'Back to Sign In' }));
    expect(useAuthStore.getState().error).toBeNull();
    expect(onNavigate).toHaveBeenCalledExactlyOnceWith('login');
  });
});
