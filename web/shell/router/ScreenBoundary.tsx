import { Component, Suspense, type ErrorInfo, type ReactNode } from 'react';

import { renewFailedScreens } from './lazy-screen';

interface BoundaryState {
  failed: boolean;
}

/** A screen that throws while rendering (or whose module fails to load) takes down its tab only. */
class ScreenErrorBoundary extends Component<{ children: ReactNode }, BoundaryState> {
  override state: BoundaryState = { failed: false };

  static getDerivedStateFromError(): BoundaryState {
    return { failed: true };
  }

  override componentDidCatch(error: unknown, info: ErrorInfo) {
    console.error('[Screen] Failed to render', error, info.componentStack);
    renewFailedScreens();
  }

  override render() {
    if (this.state.failed) {
      return (
        <div className="screen-failed" role="alert">
          This page could not be shown. Close the tab and open it again.
        </div>
      );
    }
    return this.props.children;
  }
}

/** Wraps one tab's screen: a loading line while its module arrives, and a failure kept to the tab. */
export function ScreenBoundary({ children }: { children: ReactNode }) {
  return (
    <ScreenErrorBoundary>
      <Suspense fallback={<div className="screen-loading">Loading…</div>}>{children}</Suspense>
    </ScreenErrorBoundary>
  );
}
