// Build-time settings of the front end. VITE_SERVICE_URL points a build at the real service;
// without it the page talks to the local stand-in.
const defaultServiceUrl = 'http://127.0.0.1:4100';

/** Address of the REST service: scheme, host and port, without a trailing slash. */
export const serviceUrl: string = (import.meta.env.VITE_SERVICE_URL || defaultServiceUrl).replace(
  /\/+$/,
  '',
);
