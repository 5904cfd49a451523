import { useState } from 'react';

import { useAuthStore } from '../../core/auth/auth-store';
import { ToastView } from '../widgets/ToastView';

import { ForgotPasswordScreen } from './ForgotPasswordScreen';
import { LoginScreen } from './LoginScreen';
import { RegisterScreen } from './RegisterScreen';
import { ResetPasswordScreen } from './ResetPasswordScreen';
import { VerifyOtpScreen } from './VerifyOtpScreen';
import type { AuthNavigate, AuthView } from './auth-view';

interface SignInState {
  view: AuthView;
  email: string;
  otp: string;
}

const initialSignInState: SignInState = { view: 'login', email: '', otp: '' };

/**
 * The signed-out screens and the state that carries the reset flow's address and code between
 * them. The root mounts it afresh at every sign-out, so each one starts at sign-in with nothing
 * remembered.
 */
export function SignInFlow() {
  const [state, setState] = useState<SignInState>(initialSignInState);
  const error = useAuthStore((s) => s.error);

  const navigate: AuthNavigate = (view, extra = {}) =>
    setState((old) => ({ ...old, view, ...extra }));

  return (
    <>
      <SignInScreen state={state} navigate={navigate} />
      {/* The toasts tell why a session ended; a failure the card's error box shows is not
          repeated beside it. */}
      <ToastView except={error} />
    </>
  );
}

function SignInScreen({ state, navigate }: { state: SignInState; navigate: AuthNavigate }) {
  switch (state.view) {
    case 'register':
      return <RegisterScreen onNavigate={navigate} />;
    case 'forgot':
      return <ForgotPasswordScreen onNavigate={navigate} />;
    case 'verify-otp':
      return <VerifyOtpScreen email={state.email} onNavigate={navigate} />;
    case 'reset':
      return <ResetPasswordScreen email={state.email} otp={state.otp} onNavigate={navigate} />;
    default:
      return <LoginScreen onNavigate={navigate} />;
  }
}
