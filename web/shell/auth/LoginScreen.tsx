import { LogIn } from 'lucide-react';
import { useState, type FormEvent } from 'react';

import { useAuthStore } from '../../core/auth/auth-store';

import { AuthButton } from './AuthButton';
import { AuthCard, AuthErrorBox } from './AuthCard';
import { AuthEmailField, AuthPasswordField } from './AuthFields';
import { AuthLink } from './AuthLink';
import type { AuthNavigate } from './auth-view';

export function LoginScreen({ onNavigate }: { onNavigate?: AuthNavigate }) {
  const login = useAuthStore((s) => s.login);
  const isLoading = useAuthStore((s) => s.isLoading);
  const error = useAuthStore((s) => s.error);
  const [email, setEmail] = useState('');
  const [password, setPassword] = useState('');

  const handleSubmit = async (event: FormEvent) => {
    event.preventDefault();
    if (!email || !password || isLoading) return;
    try {
      await login(email, password);
    } catch (err) {
      console.error('Login Error:', err);
    }
  };

  return (
    <AuthCard subtitle="Sign in to your POS business">
      <form className="login-form" onSubmit={handleSubmit}>
        <AuthErrorBox message={error} />
        <AuthEmailField value={email} onChange={setEmail} />
        <AuthPasswordField
          id="password"
          label="Password"
          autoComplete="current-password"
          value={password}
          onChange={setPassword}
        />
        <AuthButton
          label="Sign In"
          busyLabel="Signing in..."
          icon={LogIn}
          busy={isLoading}
          disabled={!email || !password}
        />
        {/* The forward links keep the sign-in error: the next screen still shows it. */}
        <div className="login-links">
          <AuthLink onClick={() => onNavigate?.('forgot')}>Forgot password?</AuthLink>
          <AuthLink onClick={() => onNavigate?.('register')}>
            Don&apos;t have an account? Register
          </AuthLink>
        </div>
      </form>
    </AuthCard>
  );
}
