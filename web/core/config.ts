// Build-time settings of the front end. VITE_SERVICE_URL points a build at the real service;
// without it the page talks to the local stand-in.
const defaultServiceUrl = 'http://127.0.0.1:4100';

/** Address of the REST service: scheme, host and port, without a trailing slash. */
export const serviceUrl: string = (import.meta.env.VITE_SERVICE_URL || defaultServiceUrl).replace(
  /\/+$/,
  '',
);

const defaultSiteUrl = 'https://norvane.app';

/** Address of the service's website (scheme and host, no trailing slash): invitation links point there. */
export const siteBaseUrl: string = (import.meta.env.VITE_SITE_URL || defaultSiteUrl).replace(
  /\/+$/,
  '',
);
