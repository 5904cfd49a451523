import { Eye, EyeOff } from 'lucide-react';
import { useState, type ChangeEvent } from 'react';

export interface PasswordInputProps {
  id?: string;
  className?: string;
  value: string;
  onChange: (event: ChangeEvent<HTMLInputElement>) => void;
  placeholder?: string;
  required?: boolean;
  autoComplete?: string;
}

export function PasswordInput({
  id,
  className = 'login-input',
  value,
  onChange,
  placeholder = '••••••••',
  required,
  autoComplete,
}: PasswordInputProps) {
  const [shown, setShown] = useState(false);
  const Icon = shown ? EyeOff : Eye;
  return (
    <div className="password-input">
      <input
        id={id}
        type={shown ? 'text' : 'password'}
        className={className}
        value={value}
        onChange={onChange}
        placeholder={placeholder}
        required={required}
        autoComplete={autoComplete}
      />
      <button
        type="button"
        className="password-toggle"
        aria-label={shown ? 'Hide password' : 'Show password'}
        onClick={() => setShown((s) => !s)}
      >
        <Icon size={16} aria-hidden="true" />
      </button>
    </div>
  );
}
