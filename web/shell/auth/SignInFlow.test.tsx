import { act, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { useAuthStore } from '../../core/auth/auth-store';
import { toast, useToastStore } from '../../core/toast/toast-store';
import { failingAction, resetAuthStore, succeedingAction } from '../../test/auth-store-stub';

import { SignInFlow } from './SignInFlow';

const subtitles = {
  login: 'Sign in to your POS business',
  register: 'Create your business account',
  forgot: 'Reset your password',
  reset: 'Set a new password',
};

const click = (name: string) => userEvent.click(screen.getByRole('button', { name }));

beforeEach(() =>
  resetAuthStore({
    forgotPassword: vi.fn(succeedingAction()),
    verifyOtp: vi.fn(succeedingAction()),
    resetPassword: vi.fn(succeedingAction()),
  }),
);

describe('SignInFlow', () => {
  it('starts on the sign-in card', () => {
    render(<SignInFlow />);
    expect(screen.getByText(subtitles.login)).toBeInTheDocument();
  });

  it.each([
    { from: 'sign-in', steps: ['Forgot password?'], lands: subtitles.forgot },
    { from: 'sign-in', steps: ["Don't have an account? Register"], lands: subtitles.register },
    {
      from: 'registration',
      steps: ["Don't have an account? Register", 'Back'],
      lands: subtitles.login,
    },
    {
      from: 'the code request',
      steps: ['Forgot password?', 'Back to Sign In'],
      lands: subtitles.login,
    },
  ])('moves from $from through $steps', async ({ steps, lands }) => {
    render(<SignInFlow />);
    for (const step of steps) await click(step);
    expect(screen.getByText(lands)).toBeInTheDocument();
  });

  it('carries the address and code through the three reset screens back to sign-in', async () => {
    render(<SignInFlow />);
    await click('Forgot password?');
    await userEvent.type(screen.getByLabelText('Email'), 'ada@shop.ng{Enter}');
    expect(await screen.findByText('Enter the code sent to ada@shop.ng')).toBeInTheDocument();
    await userEvent.type(screen.getByLabelText('Verification Code'), '482913{Enter}');
    expect(await screen.findByText(subtitles.reset)).toBeInTheDocument();
    await userEvent.type(screen.getByLabelText('New Password'), 'newpass99');
    await userEvent.type(screen.getByLabelText('Confirm Password'), 'newpass99{Enter}');

    expect(await screen.findByText(subtitles.login)).toBeInTheDocument();
    expect(useAuthStore.getState().resetPassword).toHaveBeenCalledWith(
      'ada@shop.ng',
      '482913',
      'newpass99',
    );
  });

  it('"Back" from the code screen returns to an empty address field that asks again', async () => {
    render(<SignInFlow />);
    await click('Forgot password?');
    await userEvent.type(screen.getByLabelText('Email'), 'ada@shop.ng{Enter}');
    await click('Back');
    expect(screen.getByText(subtitles.forgot)).toBeInTheDocument();
    expect(screen.getByLabelText('Email')).toHaveValue('');
    await userEvent.type(screen.getByLabelText('Email'), 'ada@shop.ng{Enter}');
    expect(useAuthStore.getState().forgotPassword).toHaveBeenCalledTimes(2);
  });

  it('keeps a sign-in failure on the reset card until a code is asked for', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    useAuthStore.setState({ login: vi.fn(failingAction('Invalid email or password')) });
    render(<SignInFlow />);
    await userEvent.type(screen.getByLabelText('Email'), 'ada@shop.ng');
    await userEvent.type(screen.getByLabelText('Password'), 'wrong-pass{Enter}');
    expect(await screen.findByRole('alert')).toHaveTextContent('Invalid email or password');

    await click('Forgot password?');
    expect(screen.getByRole('alert')).toHaveTextContent('Invalid email or password');
    await userEvent.type(screen.getByLabelText('Email'), 'ada@shop.ng');
    await click('Send Reset Code');
    expect(screen.queryByRole('alert')).not.toBeInTheDocument();
  });

  it('shows why a session ended, but not a second copy of its own error box', async () => {
    useToastStore.setState({ toasts: [] });
    useAuthStore.setState({ error: 'Invalid email or password' });
    render(<SignInFlow />);
    act(() => {
      toast.error('Session expired — please log in again.');
      toast.error('Invalid email or password');
    });
    const messages = screen.getByRole('region', { name: 'Messages' });
    expect(messages).toHaveTextContent('Session expired — please log in again.');
    expect(messages).not.toHaveTextContent('Invalid email or password');
    expect(screen.getByRole('alert')).toHaveTextContent('Invalid email or password');
  });
});
