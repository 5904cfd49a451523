import { ArrowLeft, ShieldCheck } from 'lucide-react';
import { useState, type FormEvent } from 'react';

import { useAuthStore } from '../../core/auth/auth-store';

import { AuthButton } from './AuthButton';
import { AuthCard, AuthErrorBox } from './AuthCard';
import { AuthLink } from './AuthLink';
import type { AuthNavigate } from './auth-view';

interface VerifyOtpScreenProps {
  email: string;
  onNavigate?: AuthNavigate;
}

export function VerifyOtpScreen({ email, onNavigate }: VerifyOtpScreenProps) {
  const verifyOtp = useAuthStore((s) => s.verifyOtp);
  const clearError = useAuthStore((s) => s.clearError);
  const isLoading = useAuthStore((s) => s.isLoading);
  const error = useAuthStore((s) => s.error);
  const [otp, setOtp] = useState('');

  const handleSubmit = async (event: FormEvent) => {
    event.preventDefault();
    if (!otp || isLoading) return;
    try {
      await verifyOtp(email, otp);
      onNavigate?.('reset', { email, otp });
    } catch (err) {
      console.error('Verify OTP error:', err);
    }
  };

  const back = () => {
    clearError();
    onNavigate?.('forgot');
  };

  return (
    <AuthCard subtitle={`Enter the code sent to ${email}`}>
      <form className="login-form" onSubmit={handleSubmit}>
        <AuthErrorBox message={error} />
        <div className="login-input-group">
          <label htmlFor="otp">Verification Code</label>
          <input
            id="otp"
            type="text"
            className="login-input"
            placeholder="123456"
            autoComplete="one-time-code"
            required
            value={otp}
            onChange={(e) => setOtp(e.target.value)}
          />
        </div>
        <AuthButton
          label="Verify Code"
          busyLabel="Verifying..."
          icon={ShieldCheck}
          busy={isLoading}
          disabled={!otp}
        />
        <div className="login-links">
          <AuthLink icon={ArrowLeft} onClick={back}>
            Back
          </AuthLink>
        </div>
      </form>
    </AuthCard>
  );
}
