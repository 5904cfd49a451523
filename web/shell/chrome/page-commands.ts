import { useEffect, useRef } from 'react';

/** What the chrome can ask of the page behind it: the ribbon's "New Sale" clears the cart. */
export type PageCommand = 'newSale';

/** Answers whether the page carried the command out (false: not now, for example mid-sale). */
export type PageCommandHandler = () => boolean;

const handlers = new Map<PageCommand, Set<PageCommandHandler>>();

export function handlePageCommand(command: PageCommand, handler: PageCommandHandler) {
  const set = handlers.get(command) ?? new Set<PageCommandHandler>();
  handlers.set(command, set);
  set.add(handler);
  return () => {
    set.delete(handler);
  };
}

/** Sends a command to every page that handles it; false when one of them refused it. */
export function sendPageCommand(command: PageCommand): boolean {
  let carriedOut = true;
  for (const handler of handlers.get(command) ?? []) {
    if (!handler()) carriedOut = false;
  }
  return carriedOut;
}

/** Handles `command` while the calling page is mounted, always with its newest handler. */
export function usePageCommand(command: PageCommand, handler: PageCommandHandler) {
  const latest = useRef(handler);
  useEffect(() => {
    latest.current = handler;
  });
  useEffect(() => handlePageCommand(command, () => latest.current()), [command]);
}
