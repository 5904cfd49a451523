import { ArrowLeft, ArrowRight, UserPlus } from 'lucide-react';
import { useState } from 'react';

import { useAuthStore } from '../../core/auth/auth-store';
import type { BusinessType } from '../../core/records/user';

import { AuthButton } from './AuthButton';
import { AuthCard, AuthErrorBox } from './AuthCard';
import type { AuthNavigate } from './auth-view';
import {
  businessTypes,
  emptyRegistrationFields,
  hasAllRequiredFields,
  registrationPayload,
  registrationSteps,
  type RegistrationFields,
} from './registration';

const detailInputs: { name: keyof RegistrationFields; label: string; type: 'text' | 'email' }[] = [
  { name: 'businessName', label: 'Business Name', type: 'text' },
  { name: 'businessEmail', label: 'Business Email', type: 'email' },
  { name: 'businessPhone', label: 'Business Phone', type: 'text' },
  { name: 'businessAddress', label: 'Business Address (optional)', type: 'text' },
  { name: 'ownerName', label: 'Owner Name', type: 'text' },
  { name: 'ownerEmail', label: 'Owner Email', type: 'email' },
];

const lastStep = registrationSteps.length - 1;

/** Two-step wizard: business type, then the business and owner details. */
export function RegisterScreen({ onNavigate }: { onNavigate?: AuthNavigate }) {
  const register = useAuthStore((s) => s.register);
  const isLoading = useAuthStore((s) => s.isLoading);
  const error = useAuthStore((s) => s.error);
  const [step, setStep] = useState(0);
  const [businessType, setBusinessType] = useState<BusinessType>('POS');
  const [fields, setFields] = useState<RegistrationFields>(emptyRegistrationFields);
  const [localError, setLocalError] = useState<string | null>(null);
  const [submitted, setSubmitted] = useState(false);

  if (submitted) {
    return (
      <AuthCard subtitle="Registration submitted">
        <div className="login-form">
          <div className="login-success" role="status">
            Your business account was created — check your email for a temporary password, then sign
            in.
          </div>
          <button type="button" className="login-button" onClick={() => onNavigate?.('login')}>
            Go to Sign In
          </button>
        </div>
      </AuthCard>
    );
  }

  const back = () => {
    setLocalError(null);
    if (step === 0) onNavigate?.('login');
    else setStep(step - 1);
  };

  const next = () => {
    setLocalError(null);
    setStep(step + 1);
  };

  const createAccount = async () => {
    setLocalError(null);
    if (!hasAllRequiredFields(fields)) {
      setLocalError('Please fill in all required fields.');
      return;
    }
    try {
      await register(registrationPayload(fields, businessType));
      setSubmitted(true);
    } catch (err) {
      console.error('Registration error:', err);
    }
  };

  return (
    <AuthCard subtitle="Create your business account" width={460}>
      <div
        className="login-step-indicator"
        aria-label={`Step ${step + 1} of ${registrationSteps.length}`}
      >
        {registrationSteps.map((name, index) => (
          <span
            key={name}
            className={index === step ? 'login-step-dot active' : 'login-step-dot'}
            title={name}
            aria-current={index === step ? 'step' : undefined}
          />
        ))}
      </div>
      <div className="login-form">
        <AuthErrorBox message={localError ?? error} />
        {step === 0 ? (
          <>
            <p style={{ fontSize: 13, color: 'var(--text-secondary)' }}>
              What kind of business are you running?
            </p>
            {businessTypes.map(({ key, label }) => (
              <button
                key={key}
                type="button"
                className={key === businessType ? 'login-plan-card selected' : 'login-plan-card'}
                aria-pressed={key === businessType}
                onClick={() => setBusinessType(key)}
              >
                <span className="login-plan-card-name">{label}</span>
              </button>
            ))}
          </>
        ) : (
          <>
            {detailInputs.map(({ name, label, type }) => (
              <div key={name} className="login-input-group">
                <label htmlFor={name}>{label}</label>
                <input
                  id={name}
                  type={type}
                  className="login-input"
                  value={fields[name]}
                  onChange={(e) => setFields({ ...fields, [name]: e.target.value })}
                />
              </div>
            ))}
            <p style={{ fontSize: 12, color: 'var(--text-tertiary)' }}>
              A temporary password will be emailed to the owner once the account is created.
            </p>
          </>
        )}
        <div className="login-step-nav">
          <button type="button" className="login-button login-button-secondary" onClick={back}>
            <ArrowLeft size={16} aria-hidden />
            Back
          </button>
          {step < lastStep ? (
            <button type="button" className="login-button" onClick={next}>
              Next
              <ArrowRight size={16} aria-hidden />
            </button>
          ) : (
            <AuthButton
              type="button"
              label="Create Account"
              busyLabel="Creating..."
              icon={UserPlus}
              busy={isLoading}
              onClick={() => void createAccount()}
            />
          )}
        </div>
      </div>
    </AuthCard>
  );
}
