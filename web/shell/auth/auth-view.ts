/** The sign-in views the root can show while nobody is signed in. */
export type AuthView = 'login' | 'register' | 'forgot' | 'verify-otp' | 'reset';

/** What one password-reset screen hands to the next. */
export interface AuthNavigateExtra {
  email?: string;
  otp?: string;
}

export type AuthNavigate = (view: AuthView, extra?: AuthNavigateExtra) => void;
