// Runs the stand-in REST service for development: `npm run service`.

import { loadSettings } from './config';
import { resolveSettings, startService } from './service';

const settings = loadSettings();
const service = await startService(resolveSettings({}, settings));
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
