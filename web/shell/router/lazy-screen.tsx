import { lazy, type ComponentType, type LazyExoticComponent } from 'react';

// React keeps a rejected lazy load for good. A screen whose module failed to load gets a fresh
// load once the failure has been shown (not before, or the failed render would retry at once),
// so the screen opened again fetches its module anew.
const failedScreens = new Set<() => void>();

/** Called by the screen boundary once it shows a failure. */
export function renewFailedScreens() {
  for (const renew of failedScreens) renew();
  failedScreens.clear();
}

/**
 * A screen whose module is fetched the first time its page opens, so that the script of the
 * first load does not grow with every screen the application gains.
 */
export function lazyScreen<P extends object>(
  load: () => Promise<ComponentType<P>>,
): ComponentType<P> {
  const fresh = (): LazyExoticComponent<ComponentType<P>> =>
    lazy(async () => {
      try {
        return { default: await load() };
      } catch (error) {
        failedScreens.add(() => {
          current = fresh();
        });
        throw error;
      }
    });
  let current = fresh();
  return function LazyScreen(props: P) {
    const Screen = current;
    return <Screen {...props} />;
  };
}
