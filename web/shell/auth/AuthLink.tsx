import type { LucideIcon } from 'lucide-react';
import type { ReactNode } from 'react';

interface AuthLinkProps {
  onClick: () => void;
  /** Drawn at 13 px before the text. */
  icon?: LucideIcon;
  children: ReactNode;
}

const withIcon = {
  display: 'inline-flex',
  alignItems: 'center',
  gap: 4,
  whiteSpace: 'nowrap',
} as const;

/** A text link of a sign-in card; never submits the form it sits in. */
export function AuthLink({ onClick, icon: Icon, children }: AuthLinkProps) {
  return (
    <button
      type="button"
      className="login-link"
      style={Icon ? withIcon : undefined}
      onClick={onClick}
    >
      {Icon && <Icon size={13} aria-hidden />}
      {children}
    </button>
  );
}
