export const userRoles = [
  'SUPER_ADMIN',
  'SUPPORT_ADMIN',
  'FINANCE_ADMIN',
  'BUSINESS_OWNER',
  'BRANCH_MANAGER',
  'SHOP_ATTENDANT',
  'AGGREGATOR',
] as const;

export type UserRole = (typeof userRoles)[number];

/** Each role's value is its own name, so the enum-like object reads like the wire value. */
export const UserRole: { readonly [R in UserRole]: R } = {
  SUPER_ADMIN: 'SUPER_ADMIN',
  SUPPORT_ADMIN: 'SUPPORT_ADMIN',
  FINANCE_ADMIN: 'FINANCE_ADMIN',
  BUSINESS_OWNER: 'BUSINESS_OWNER',
  BRANCH_MANAGER: 'BRANCH_MANAGER',
  SHOP_ATTENDANT: 'SHOP_ATTENDANT',
  AGGREGATOR: 'AGGREGATOR',
};

/** These roles pass every permission check and see the business-management pages. */
export const exemptRoles: readonly UserRole[] = ['SUPER_ADMIN', 'BUSINESS_OWNER'];

export function isUserRole(value: unknown): value is UserRole {
  return typeof value === 'string' && (userRoles as readonly string[]).includes(value);
}

export function isExemptRole(role: unknown): boolean {
  return isUserRole(role) && exemptRoles.includes(role);
}
