import { ShieldAlert } from 'lucide-react';

export interface AccessRestrictedProps {
  message?: string;
}

export function AccessRestricted({
  message = "You don't have permission to view this page.",
}: AccessRestrictedProps) {
  return (
    <div className="access-restricted" role="status">
      <ShieldAlert size={40} className="access-restricted-icon" aria-hidden="true" />
      <h2 className="access-restricted-title">Access Restricted</h2>
      <p className="access-restricted-message">{message}</p>
      <p className="access-restricted-hint">
        Ask your business owner to grant you this permission from Settings → Staff &amp;
        Permissions.
      </p>
    </div>
  );
}
