import { act, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { http, HttpResponse } from 'msw';

import { readCache, writeCache } from '../../core/offline/response-cache';
import { deferred } from '../../test/answers';
import { buildFashionCustomer } from '../../test/msw/builders';
import { noAnswer } from '../../test/msw/handlers/errors';
import { fashionHandlers, type FashionData } from '../../test/msw/handlers/fashion';
import { apiUrl, server, startMockService } from '../../test/msw/server';

import { FashionClientsPage, measurementsFailedNotice } from './FashionClientsPage';

startMockService();

const clients = () => [
  buildFashionCustomer({ _id: 'funmi', name: 'Funmi Adeyemi', phone: '0803' }),
  buildFashionCustomer({ _id: 'halima', name: 'Halima Yusuf', phone: '', email: 'halima@mail.ng' }),
  buildFashionCustomer({ _id: 'tosin', name: 'Tosin Bakare' }),
];

function renderClients(measurements: FashionData['measurements'] = {}) {
  server.use(...fashionHandlers({ customers: clients(), measurements }).handlers);
  render(<FashionClientsPage />);
  return userEvent.setup();
}

const clientCard = (name: string) => screen.getByRole('button', { name: new RegExp(`^${name}`) });
const panel = () => within(screen.getByRole('region'));
const tiles = () =>
  within(screen.getByRole('list', { name: 'Body measurements' }))
    .queryAllByRole('listitem')
    .map((tile) => tile.textContent);

beforeEach(() => {
  vi.spyOn(console, 'warn').mockImplementation(() => {});
});

describe('fashion clients and their measurements', () => {
  it('lists the clients with their phone, else their e-mail, and asks to pick one', async () => {
    renderClients();
    expect(screen.getByText('Loading clients...')).toBeInTheDocument();
    await screen.findByText('Funmi Adeyemi');
    expect(clientCard('Funmi Adeyemi')).toHaveTextContent('0803');
    expect(clientCard('Halima Yusuf')).toHaveTextContent('halima@mail.ng');
    expect(panel().getByText('Select a Client to View Measurements')).toBeInTheDocument();
    expect(
      panel().getByText('Click any client on the left to inspect body measurements'),
    ).toBeInTheDocument();
  });

  it("shows the chosen client's first set as tiles, and keeps it for that client", async () => {
    const user = renderClients({
      funmi: [{ values: { waist: 32, inseam_length: 30 } }, { values: { waist: 40 } }],
    });
    await user.click(await screen.findByText('Funmi Adeyemi'));
    expect(clientCard('Funmi Adeyemi')).toHaveAttribute('aria-pressed', 'true');
    expect(panel().getByText('Body Measurements — Funmi Adeyemi')).toBeInTheDocument();
    await waitFor(() => expect(tiles()).toEqual(['Waist32 in', 'Inseam Length30 in']));
    expect(readCache('fashion_measurements_funmi')?.data).toEqual({
      values: { waist: 32, inseam_length: 30 },
    });
  });

  it('says a client without a set has none, and keeps nothing for them', async () => {
    const user = renderClients();
    await user.click(await screen.findByText('Tosin Bakare'));
    await panel().findByText('No body measurements recorded for this client');
    expect(readCache('fashion_measurements_tosin')).toBeNull();
  });

  it('shows an empty grid for a set without values, not the text for no set', async () => {
    const user = renderClients({ halima: [{ notes: 'taken by phone' }] });
    await user.click(await screen.findByText('Halima Yusuf'));
    await waitFor(() => expect(tiles()).toEqual([]));
    expect(panel().queryByText('No body measurements recorded for this client')).toBeNull();
  });

  it('after a failed load shows the kept set offline, and without one says the load failed', async () => {
    writeCache('fashion_measurements_funmi', { measurements: { chest: 38 } });
    const user = renderClients();
    server.use(noAnswer('get', '/fashion/measurements/customer/:id'));
    await user.click(await screen.findByText('Funmi Adeyemi'));
    await waitFor(() => expect(tiles()).toEqual(['Chest38 in']));
    expect(
      screen.getByText('Offline — showing cached client directory and measurements.'),
    ).toBeInTheDocument();

    await user.click(clientCard('Tosin Bakare'));
    expect(await panel().findByRole('alert')).toHaveTextContent(measurementsFailedNotice);
    expect(panel().queryByText('No body measurements recorded for this client')).toBeNull();
  });

  it('shows the set of the client chosen last when an earlier answer comes late', async () => {
    const slow = deferred<void>();
    const user = renderClients({ tosin: [{ values: { chest: 44 } }] });
    server.use(
      http.get(apiUrl('/fashion/measurements/customer/funmi'), async () => {
        await slow.promise;
        return HttpResponse.json({ data: [{ values: { chest: 36 } }] });
      }),
    );
    await user.click(await screen.findByText('Funmi Adeyemi'));
    await user.click(clientCard('Tosin Bakare'));
    await waitFor(() => expect(tiles()).toEqual(['Chest44 in']));
    await act(async () => {
      slow.resolve();
      await new Promise((resolve) => setTimeout(resolve, 20));
    });
    expect(tiles()).toEqual(['Chest44 in']);
    expect(panel().getByText('Body Measurements — Tosin Bakare')).toBeInTheDocument();
  });

  it('searches the clients, and shows the kept directory when the service cannot be reached', async () => {
    const user = renderClients();
    await screen.findByText('Funmi Adeyemi');
    await user.type(screen.getByPlaceholderText('Search customers...'), 'zz');
    await screen.findByText('No clients found');
    server.use(noAnswer('get', '/fashion/customers'));
    await user.clear(screen.getByPlaceholderText('Search customers...'));
    await screen.findByText('Offline — showing cached client directory and measurements.');
    expect(screen.getByText('Halima Yusuf')).toBeInTheDocument();
  });
});
