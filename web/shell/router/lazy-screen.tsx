import { lazy, type ComponentType } from 'react';

/**
 * A screen whose module is fetched the first time its page opens, so that the script of the
 * first load does not grow with every screen the application gains.
 */
export function lazyScreen<P extends object>(
  load: () => Promise<ComponentType<P>>,
): ComponentType<P> {
  return lazy(async () => ({ default: await load() }));
}
