import { useMemo } from 'react';

import { useAuthStore } from '../auth/auth-store';

import { accessFor, type Access } from './access-for';

/** The signed-in user's access; it changes whenever the user record does. */
export function useAccess(): Access {
  const user = useAuthStore((state) => state.user);
  return useMemo(() => accessFor(user), [user]);
}
