// Runs the stand-in REST service for development: `npm run service`.

import { loadSettings } from './config';
import { resolveSettings, startService } from './service';

const settings = loadSettings();
const service = await startService(resolveSettings({}, settings)).catch((error: unknown) => {
  // A port held by another program (an earlier run, most often) is the user's to free, not a fault.
  const { code, address, port } = error as { code?: string; address?: string; port?: number };
  if (code !== 'EADDRINUSE') throw error;
  console.error(
    `Norvane stand-in service: ${address ?? 'the address'}:${port ?? '?'} is already in use; ` +
      'stop the program that holds it, or choose other ports with NORVANE_SERVICE_PORT and ' +
      'NORVANE_SERVICE_CONTROL_PORT.',
  );
  process.exit(1);
});
const { demo } = service.state.settings;

console.log(`Norvane stand-in service: ${service.url} (API at ${service.apiUrl}/)`);
console.log(`Control API for tests:    ${service.controlUrl}`);
console.log('Demo sign-in:');
console.log(`  owner      ${demo.owner.email}  ${demo.owner.password}`);
console.log(`  manager    ${demo.manager.email}  ${demo.manager.password}`);
console.log(`  attendant  ${demo.attendant.email}  ${demo.attendant.password}`);
console.log(`  fashion    ${demo.fashion.email}  ${demo.fashion.password}`);
console.log(
  `A front end built for another address reaches it with VITE_SERVICE_URL=${service.url}`,
);

// There is no mail here: what the service would e-mail (reset codes, temporary passwords) shows
// in this terminal instead.
service.state.onSend = (message) => console.log(`Mail to ${message.to}: ${message.text}`);

const stop = () => {
  service.close().then(
    () => process.exit(0),
    (error: unknown) => {
      console.error(error);
      process.exit(1);
    },
  );
};
process.once('SIGINT', stop);
process.once('SIGTERM', stop);
