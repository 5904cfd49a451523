interface DisplayedUser {
  ownerName?: string | null;
  businessName?: string | null;
  email?: string | null;
}

export const sampleEmail = 'user@example.com';

function text(value: string | null | undefined) {
  return typeof value === 'string' && value.length > 0 ? value : undefined;
}

export function avatarInitials(user: DisplayedUser | null | undefined) {
  const source = text(user?.ownerName) ?? text(user?.email);
  return source ? source.slice(0, 2).toUpperCase() : 'U';
}

export function displayName(user: DisplayedUser | null | undefined) {
  return text(user?.ownerName) ?? text(user?.businessName) ?? 'User';
}

export function displayEmail(user: DisplayedUser | null | undefined) {
  return text(user?.email) ?? sampleEmail;
}
