import { AccessGate } from './AccessGate';
import { ScreenBoundary } from './ScreenBoundary';
import { WorkInProgress } from './WorkInProgress';
import { gateForPage, screenFor, type PageRegistry, type ScreenParams } from './page-routes';

export interface TabContentProps {
  id: string;
  params?: ScreenParams;
  registry: PageRegistry;
}

/** The gated screen of one tab; an id without a screen shows the work-in-progress note. */
export function TabContent({ id, params, registry }: TabContentProps) {
  const render = screenFor(registry, id);
  const screen = render ? render(params ?? {}) : <WorkInProgress id={id} />;
  const gate = gateForPage(id);
  return (
    <AccessGate permission={gate.permission} roles={gate.roles}>
      <ScreenBoundary>{screen}</ScreenBoundary>
    </AccessGate>
  );
}
