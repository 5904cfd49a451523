import { ChevronRight } from 'lucide-react';
import { useMemo, useState } from 'react';

import { fashionCacheKeys } from '../../core/offline/query-keys';
import { firstText, recordId } from '../../core/records/readers';
import { FashionStrips } from '../FashionStrips';
import { SearchBox } from '../SearchBox';
import { TitleRow } from '../TitleRow';
import { FashionApi } from '../api/fashion-api';
import type { FashionCustomer } from '../api/fashion-records';
import { listNote, useFashionList } from '../use-fashion-list';
import '../fashion.css';

import { measurementTiles } from './measurements';
import { useMeasurements, type MeasurementState } from './use-measurements';

export const measurementsFailedNotice =
  "Could not load this client's measurements. Check the connection and choose the client again.";

const fetchClients = (filter: { search: string }) => FashionApi.getCustomers(filter);

function MeasurementsBody({ state }: { state: MeasurementState }) {
  if (state.status === 'loading') return <p className="fashion-note">Loading measurements...</p>;
  if (state.status === 'failed') {
    return (
      <p className="fashion-note fashion-low" role="alert">
        {measurementsFailedNotice}
      </p>
    );
  }
  if (state.status !== 'loaded') return null;
  if (!state.set)
    return <p className="fashion-note">No body measurements recorded for this client</p>;
  return (
    <ul className="fashion-tiles" aria-label="Body measurements">
      {measurementTiles(state.set).map((tile) => (
        <li key={tile.label} className="fashion-tile">
          <span className="fashion-muted">{tile.label}</span>
          <strong>{tile.value}</strong>
        </li>
      ))}
    </ul>
  );
}

/** The fashion clients and, for the chosen one, the body measurements. */
export function FashionClientsPage() {
  const [search, setSearch] = useState('');
  const filter = useMemo(() => ({ search }), [search]);
  const clients = useFashionList<FashionCustomer, typeof filter>({
    cacheKey: fashionCacheKeys.customers,
    failureLine: 'Failed to fetch online fashion customers, using cache:',
    filter,
    fetch: fetchClients,
  });
  const [chosen, setChosen] = useState<FashionCustomer | null>(null);
  const { measurements, load } = useMeasurements();
  const chosenId = chosen ? recordId(chosen) : undefined;
  const clientsNote = listNote(clients, 'Loading clients...', 'No clients found');

  const choose = (client: FashionCustomer) => {
    const id = recordId(client);
    if (!id) return;
    setChosen(client);
    load(id);
  };

  const cachedMeasurements = measurements.status === 'loaded' && measurements.fromCache;
  return (
    <div className="fashion-page fashion-fill">
      <FashionStrips
        list={clients}
        offline={clients.offline || cachedMeasurements}
        offlineMessage="Offline — showing cached client directory and measurements."
      />
      <div className="fashion-columns fashion-clients">
        <div className="fashion-column">
          <TitleRow heading={<h1 className="fashion-heading">Fashion Clients</h1>}>
            <SearchBox placeholder="Search customers..." value={search} onChange={setSearch} />
          </TitleRow>
          <div className="fashion-scroll" aria-busy={clients.loading}>
            {clientsNote !== null ? (
              <p className="fashion-note">{clientsNote}</p>
            ) : (
              <ul className="fashion-list">
                {clients.rows.map((client, index) => {
                  const id = recordId(client);
                  const contact = firstText(client.phone, client.email) ?? '';
                  return (
                    <li key={id ?? index}>
                      <button
                        type="button"
                        className="fashion-client"
                        aria-pressed={id !== undefined && id === chosenId}
                        onClick={() => choose(client)}
                      >
                        <span className="fashion-client-text">
                          <strong className="fashion-cut" title={client.name}>
                            {client.name}
                          </strong>
                          <span className="fashion-muted fashion-cut" title={contact || undefined}>
                            {contact}
                          </span>
                        </span>
                        <ChevronRight size={16} aria-hidden="true" />
                      </button>
                    </li>
                  );
                })}
              </ul>
            )}
          </div>
        </div>
        <section
          className="fashion-column fashion-panel"
          aria-labelledby="fashion-measurements-title"
        >
          <h2 id="fashion-measurements-title" className="fashion-heading">
            {chosen ? `Body Measurements — ${chosen.name}` : 'Select a Client to View Measurements'}
          </h2>
          <div className="fashion-scroll">
            {chosen ? (
              <MeasurementsBody state={measurements} />
            ) : (
              <p className="fashion-note">
                Click any client on the left to inspect body measurements
              </p>
            )}
          </div>
        </section>
      </div>
    </div>
  );
}
