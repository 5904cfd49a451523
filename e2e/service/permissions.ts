import { forbidden } from './errors';
import type { UserRecord, UserRole } from './records';

// The service is the authority on writes: the same keys the screens check, enforced again here.
const exemptRoles: readonly UserRole[] = ['SUPER_ADMIN', 'BUSINESS_OWNER'];

export function isExempt(user: UserRecord): boolean {
  return exemptRoles.includes(user.role);
}

export function hasPermission(user: UserRecord, key: string): boolean {
  return isExempt(user) || user.customPermissions[key] === true;
}

export function requirePermission(user: UserRecord, key: string): void {
  if (!hasPermission(user, key)) {
    throw forbidden(`You do not have permission to do this (${key} is required).`);
  }
}

export function requireOwner(user: UserRecord): void {
  if (!isExempt(user)) throw forbidden('Only the business owner can manage this.');
}

/** Grants a new staff member gets until the owner edits them. */
export function defaultPermissions(role: UserRole): Record<string, boolean> {
  const counter = {
    create_sales: true,
    view_inventory: true,
    view_customers: true,
    manage_customers: true,
  };
  if (role !== 'BRANCH_MANAGER') return counter;
  return {
    ...counter,
    view_sales_history: true,
    manage_inventory: true,
    view_expiry: true,
    view_expenses: true,
    manage_expenses: true,
    view_debtors: true,
  };
}
