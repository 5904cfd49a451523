import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { useAuthStore } from '../../core/auth/auth-store';
import { failingAction, resetAuthStore, succeedingAction } from '../../test/auth-store-stub';

import { VerifyOtpScreen } from './VerifyOtpScreen';

beforeEach(() => resetAuthStore());

describe('VerifyOtpScreen', () => {
  it('names the address the code went to', () => {
    render(<VerifyOtpScreen email="ada@shop.ng" />);
    expect(screen.getByText('Enter the code sent to ada@shop.ng')).toBeInTheDocument();
    expect(screen.getByLabelText('Verification Code')).toHaveAttribute('placeholder', '123456');
  });

  it('checks the code for the address and hands both on', async () => {
    const verifyOtp = vi.fn(succeedingAction());
    const onNavigate = vi.fn();
    resetAuthStore({ verifyOtp });
    render(<VerifyOtpScreen email="ada@shop.ng" onNavigate={onNavigate} />);
    expect(screen.getByRole('button', { name: 'Verify Code' })).toBeDisabled();
    await userEvent.type(screen.getByLabelText('Verification Code'), '482913{Enter}');
    expect(verifyOtp).toHaveBeenCalledExactlyOnceWith('ada@shop.ng', '482913');
    expect(onNavigate).toHaveBeenCalledExactlyOnceWith('reset', {
      email: 'ada@shop.ng',
      otp: '482913',
    });
  });

  it('stays with the code kept when it is refused', async () => {
    const consoleError = vi.spyOn(console, 'error').mockImplementation(() => {});
    const onNavigate = vi.fn();
    resetAuthStore({ verifyOtp: vi.fn(failingAction('Invalid or expired code')) });
    render(<VerifyOtpScreen email="ada@shop.ng" onNavigate={onNavigate} />);
    await userEvent.type(screen.getByLabelText('Verification Code'), '000000{Enter}');
    expect(await screen.findByRole('alert')).toHaveTextContent('Invalid or expired code');
    expect(consoleError).toHaveBeenCalledWith('Verify OTP error:', expect.any(Error));
    expect(screen.getByLabelText('Verification Code')).toHaveValue('000000');
    expect(onNavigate).not.toHaveBeenCalled();
  });

  it('"Back" clears the error and returns to the code request', async () => {
    resetAuthStore({ error: 'Invalid or expired code' });
    const onNavigate = vi.fn();
    render(<VerifyOtpScreen email="ada@shop.ng" onNavigate={onNavigate} />);
    await userEvent.click(screen.getByRole('button', { name: 'Back' }));
    expect(useAuthStore.getState().error).toBeNull();
    expect(onNavigate).toHaveBeenCalledExactlyOnceWith('forgot');
  });
});
