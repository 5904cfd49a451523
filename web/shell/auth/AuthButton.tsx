import { LoaderCircle, type LucideIcon } from 'lucide-react';

interface AuthButtonProps {
  label: string;
  busyLabel: string;
  icon: LucideIcon;
  busy: boolean;
  disabled?: boolean;
  /** `submit` inside the sign-in forms; the registration wizard handles clicks itself. */
  type?: 'submit' | 'button';
  onClick?: () => void;
}

const spinning = { animation: 'spin 1s linear infinite' };

/** The main button of a sign-in card: swaps its icon for a spinner and its label while busy. */
export function AuthButton({
  label,
  busyLabel,
  icon: Icon,
  busy,
  disabled = false,
  type = 'submit',
  onClick,
}: AuthButtonProps) {
  return (
    <button type={type} className="login-button" disabled={busy || disabled} onClick={onClick}>
      {busy ? (
        <LoaderCircle size={18} style={spinning} aria-hidden />
      ) : (
        <Icon size={18} aria-hidden />
      )}
      {busy ? busyLabel : label}
    </button>
  );
}
