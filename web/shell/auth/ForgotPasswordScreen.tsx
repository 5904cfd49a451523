import { ArrowLeft, Mail } from 'lucide-react';
import { useState, type FormEvent } from 'react';

import { useAuthStore } from '../../core/auth/auth-store';

import { AuthButton } from './AuthButton';
import { AuthCard, AuthErrorBox } from './AuthCard';
import { AuthEmailField } from './AuthFields';
import { AuthLink } from './AuthLink';
import type { AuthNavigate } from './auth-view';

export function ForgotPasswordScreen({ onNavigate }: { onNavigate?: AuthNavigate }) {
  const forgotPassword = useAuthStore((s) => s.forgotPassword);
  const clearError = useAuthStore((s) => s.clearError);
  const isLoading = useAuthStore((s) => s.isLoading);
  const error = useAuthStore((s) => s.error);
  const [email, setEmail] = useState('');

  const handleSubmit = async (event: FormEvent) => {
    event.preventDefault();
    if (!email || isLoading) return;
    try {
      await forgotPassword(email);
      onNavigate?.('verify-otp', { email });
    } catch (err) {
      console.error('Forgot password error:', err);
    }
  };

  const backToSignIn = () => {
    clearError();
    onNavigate?.('login');
  };

  return (
    <AuthCard subtitle="Reset your password">
      <form className="login-form" onSubmit={handleSubmit}>
        <AuthErrorBox message={error} />
        <p style={{ fontSize: 13, color: 'var(--text-secondary)' }}>
          Enter the email associated with your account and we&apos;ll send you a verification code.
        </p>
        <AuthEmailField value={email} onChange={setEmail} />
        <AuthButton
          label="Send Reset Code"
          busyLabel="Sending..."
          icon={Mail}
          busy={isLoading}
          disabled={!email}
        />
        <div className="login-links">
          <AuthLink icon={ArrowLeft} onClick={backToSignIn}>
            Back to Sign In
          </AuthLink>
        </div>
      </form>
    </AuthCard>
  );
}
