import { useEffect, useLayoutEffect, useRef } from 'react';

import { isCurrentSession, sessionStamp } from '../core/api/api-client';
import { useAuthStore } from '../core/auth/auth-store';
import { BusinessProfileApi } from '../core/domain/business-profile-api';
import { replayWhenServiceAnswers, watchConnectivity } from '../core/offline/connectivity';
import { probeWhileUnreachable } from '../core/offline/service-probe';
import { announceSetAside } from '../core/offline/set-aside';
import { syncAll } from '../core/offline/sync-all';
import { syncDown } from '../core/offline/sync-down';
import { useWorkspaceStore } from '../core/workspace/workspace-store';

import { Workspace } from './Workspace';
import { SignInFlow } from './auth/SignInFlow';
import { refuseBlankRequiredFields } from './widgets/blank-fields';

function logFailure(what: string) {
  return (err: unknown) => console.error(`[App] ${what} failed:`, err);
}

/** The start-of-session work, started without waiting each time somebody becomes signed in. */
function startSession() {
  announceSetAside();
  syncDown().catch(logFailure('Sign-in download'));
  // The business's own queues, read at its sign-in.
  void syncAll();
  const stamp = sessionStamp();
  // The API client has already toasted a failed profile request.
  BusinessProfileApi.getProfile()
    .then((profile) => {
      if (isCurrentSession(stamp)) useAuthStore.getState().setBusinessProfile(profile);
    })
    .catch(() => {});
}

const loadingStyle = {
  display: 'flex',
  alignItems: 'center',
  justifyContent: 'center',
  height: '100vh',
  color: 'var(--text-tertiary)',
};

export function App() {
  const isAuthenticated = useAuthStore((s) => s.isAuthenticated);
  const isAuthReady = useAuthStore((s) => s.isAuthReady);
  const initAuth = useAuthStore((s) => s.initAuth);
  const theme = useWorkspaceStore((s) => s.theme);
  // Guards that survive the development double run of effects, so that each start-up step and
  // each session start happens once.
  const authStarted = useRef(false);
  const replaysListening = useRef(false);
  const sessionStarted = useRef(false);

  // The theme and the restore start as soon as the first display is in the document, not after
  // it is painted: the first frame has the user's theme, and the restore takes the read the
  // page's first module started as soon as its answer is there.
  useLayoutEffect(() => {
    document.documentElement.setAttribute('data-theme', theme ? 'dark' : 'light');
  }, [theme]);

  useLayoutEffect(() => {
    if (authStarted.current) return;
    authStarted.current = true;
    initAuth().catch(logFailure('Session restore'));
  }, [initAuth]);

  useEffect(() => refuseBlankRequiredFields(), []);

  // Wait for the restore, so that the immediate replay of the queues carries the restored token
  // instead of failing with 401.
  useEffect(() => {
    if (!isAuthReady) return;
    return watchConnectivity();
  }, [isAuthReady]);

  // These listeners live as long as the page and cannot be removed.
  useEffect(() => {
    if (!isAuthReady || replaysListening.current) return;
    replaysListening.current = true;
    replayWhenServiceAnswers();
    probeWhileUnreachable();
  }, [isAuthReady]);

  useEffect(() => {
    if (!isAuthenticated) {
      sessionStarted.current = false;
      return;
    }
    if (sessionStarted.current) return;
    sessionStarted.current = true;
    startSession();
  }, [isAuthenticated]);

  if (!isAuthReady) return <div style={loadingStyle}>Loading…</div>;
  if (isAuthenticated) return <Workspace />;
  return <SignInFlow />;
}
