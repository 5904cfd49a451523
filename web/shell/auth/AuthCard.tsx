import { useEffect, useRef, type ReactNode } from 'react';

interface AuthCardProps {
  subtitle: ReactNode;
  /** Card width in pixels; the style sheet's 400 px when absent. */
  width?: number;
  children: ReactNode;
}

/** The centred card with the word-mark that frames every sign-in screen. */
export function AuthCard({ subtitle, width, children }: AuthCardProps) {
  return (
    <div className="login-container">
      <div className="login-card" style={width === undefined ? undefined : { width }}>
        <div className="login-header">
          <div className="login-logo">Norvane</div>
          <p className="login-subtitle">{subtitle}</p>
        </div>
        {children}
      </div>
    </div>
  );
}

export function AuthErrorBox({ message }: { message: string | null | undefined }) {
  const boxRef = useRef<HTMLDivElement>(null);
  // A tall card (the registration form in a short window) has its error above the fold.
  useEffect(() => {
    if (message) boxRef.current?.scrollIntoView?.({ block: 'nearest' });
  }, [message]);
  if (!message) return null;
  return (
    <div ref={boxRef} className="login-error" role="alert">
      {message}
    </div>
  );
}
