import { PasswordInput } from '../widgets/PasswordInput';

interface FieldProps {
  value: string;
  onChange: (value: string) => void;
}

/** The account's e-mail address, as the sign-in and reset screens ask for it. */
export function AuthEmailField({ value, onChange }: FieldProps) {
  return (
    <div className="login-input-group">
      <label htmlFor="email">Email</label>
      <input
        id="email"
        type="email"
        className="login-input"
        placeholder="you@yourbusiness.com"
        autoComplete="email"
        required
        value={value}
        onChange={(e) => onChange(e.target.value)}
      />
    </div>
  );
}

interface PasswordFieldProps extends FieldProps {
  id: string;
  label: string;
  autoComplete: 'current-password' | 'new-password';
}

export function AuthPasswordField({
  id,
  label,
  autoComplete,
  value,
  onChange,
}: PasswordFieldProps) {
  return (
    <div className="login-input-group">
      <label htmlFor={id}>{label}</label>
      <PasswordInput
        id={id}
        required
        autoComplete={autoComplete}
        value={value}
        onChange={(e) => onChange(e.target.value)}
      />
    </div>
  );
}
