import { FilterX, WifiOff } from 'lucide-react';

import type { FashionList } from './use-fashion-list';

export const otherFilterNotice = 'This list was loaded for another search or filter.';

/**
 * The amber strips over a fashion list: kept data shown offline, and rows that do not answer
 * the filter now chosen.
 */
export function FashionStrips({
  offlineMessage,
  list,
  offline = list.offline,
}: {
  offlineMessage: string;
  list: Pick<FashionList<unknown>, 'offline' | 'otherFilter'>;
  offline?: boolean;
}) {
  return (
    <>
      {offline && (
        <div className="fashion-strip" role="status">
          <WifiOff size={16} aria-hidden="true" />
          <span>{offlineMessage}</span>
        </div>
      )}
      {list.otherFilter && (
        <div className="fashion-strip" role="status">
          <FilterX size={16} aria-hidden="true" />
          <span>{otherFilterNotice}</span>
        </div>
      )}
    </>
  );
}
