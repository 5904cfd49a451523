import { WifiOff } from 'lucide-react';

const cachedPageNotice =
  "Offline — showing last-loaded data. Changes will sync automatically once you're back online.";

/** The strip over a list that shows a kept page because the service could not be reached. */
export function OfflineBanner({ message = cachedPageNotice }: { message?: string }) {
  return (
    <div className="offline-banner" role="status">
      <WifiOff size={16} aria-hidden="true" />
      <span>{message}</span>
    </div>
  );
}
