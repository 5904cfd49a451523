import { KeyRound } from 'lucide-react';
import { useState, type FormEvent } from 'react';

import { useAuthStore } from '../../core/auth/auth-store';

import { AuthButton } from './AuthButton';
import { AuthCard, AuthErrorBox } from './AuthCard';
import { AuthPasswordField } from './AuthFields';
import { AuthLink } from './AuthLink';
import type { AuthNavigate } from './auth-view';

interface ResetPasswordScreenProps {
  email: string;
  otp: string;
  onNavigate?: AuthNavigate;
}

export function ResetPasswordScreen({ email, otp, onNavigate }: ResetPasswordScreenProps) {
  const resetPassword = useAuthStore((s) => s.resetPassword);
  const clearError = useAuthStore((s) => s.clearError);
  const isLoading = useAuthStore((s) => s.isLoading);
  const error = useAuthStore((s) => s.error);
  const [password, setPassword] = useState('');
  const [confirmPassword, setConfirmPassword] = useState('');
  const [localError, setLocalError] = useState<string | null>(null);

  const handleSubmit = async (event: FormEvent) => {
    event.preventDefault();
    if (!password || !confirmPassword || isLoading) return;
    setLocalError(null);
    if (password.length < 8) {
      setLocalError('Password must be at least 8 characters.');
      return;
    }
    if (password !== confirmPassword) {
      setLocalError('Passwords do not match.');
      return;
    }
    try {
      await resetPassword(email, otp, password);
      onNavigate?.('login');
    } catch (err) {
      console.error('Reset password error:', err);
    }
  };

  const backToSignIn = () => {
    clearError();
    onNavigate?.('login');
  };

  return (
    <AuthCard subtitle="Set a new password">
      <form className="login-form" onSubmit={handleSubmit}>
        <AuthErrorBox message={localError ?? error} />
        <AuthPasswordField
          id="password"
          label="New Password"
          autoComplete="new-password"
          value={password}
          onChange={setPassword}
        />
        <AuthPasswordField
          id="confirmPassword"
          label="Confirm Password"
          autoComplete="new-password"
          value={confirmPassword}
          onChange={setConfirmPassword}
        />
        <AuthButton
          label="Reset Password"
          busyLabel="Resetting..."
          icon={KeyRound}
          busy={isLoading}
          disabled={!password || !confirmPassword}
        />
        <div className="login-links">
          <AuthLink onClick={backToSignIn}>Back to Sign In</AuthLink>
        </div>
      </form>
    </AuthCard>
  );
}
