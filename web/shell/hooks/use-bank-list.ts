import { useCallback, useState } from 'react';

import { BanksApi } from '../../core/domain/banks-api';
import type { Bank } from '../../core/records/bank';
import { readList } from '../../core/records/list-response';

/**
 * The banks, asked for the first time a form needs them and kept from then on. A failed list
 * stays empty (the client has toasted it), so nothing can be chosen, and the next opening asks again.
 */
export function useBankList() {
  const [banks, setBanks] = useState<Bank[]>([]);
  const loadBanks = useCallback(() => {
    if (banks.length > 0) return;
    BanksApi.getBanks()
      .then((body) => setBanks(readList<Bank>(body)))
      .catch(() => {});
  }, [banks.length]);
  return { banks, loadBanks };
}
