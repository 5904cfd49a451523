/// <reference types="vite/client" />

interface ImportMetaEnv {
  /** Address of the REST service, without the /api/v1/ base path. */
  readonly VITE_SERVICE_URL?: string;
  /** Address of the service's website, on which invitation links are built. */
  readonly VITE_SITE_URL?: string;
}
