import type { UserRole } from '../../core/access/roles';
import { ApiClient } from '../../core/api/api-client';
import { compactQuery, pathSegment, type MaybeWrapped } from '../../core/domain/request-parts';
import type { User } from '../../core/records/user';

/** A staff member's grants: permission key → granted; only `true` grants. */
export type PermissionMap = Record<string, unknown>;

export interface StaffInput {
  name: string;
  email: string;
  phone: string;
  password: string;
  role: UserRole;
  branchId: string;
}

export type StaffChanges = Partial<Omit<StaffInput, 'password'>>;

const staffPath = (id: string) => `/users/${pathSegment(id)}`;

/** Staff accounts of the business (they are `User` records under /users). */
export const StaffApi = {
  async getStaff(query?: { branchId?: string }): Promise<MaybeWrapped<User[]>> {
    return (await ApiClient.get<MaybeWrapped<User[]>>('/users', { params: compactQuery(query) }))
      .data;
  },

  async getStaffById(id: string): Promise<MaybeWrapped<User>> {
    return (await ApiClient.get<MaybeWrapped<User>>(staffPath(id))).data;
  },

  async createStaff(form: StaffInput): Promise<unknown> {
    return (await ApiClient.post<unknown>('/users', form)).data;
  },

  async updateStaff(id: string, changes: StaffChanges): Promise<unknown> {
    return (await ApiClient.patch<unknown>(staffPath(id), changes)).data;
  },

  async deleteStaff(id: string): Promise<void> {
    await ApiClient.delete(staffPath(id));
  },

  async disableStaff(id: string): Promise<unknown> {
    return (await ApiClient.patch<unknown>(`${staffPath(id)}/disable`)).data;
  },

  async enableStaff(id: string): Promise<unknown> {
    return (await ApiClient.patch<unknown>(`${staffPath(id)}/enable`)).data;
  },

  async resetStaffPassword(id: string, newPassword: string): Promise<unknown> {
    return (await ApiClient.patch<unknown>(`${staffPath(id)}/reset-password`, { newPassword }))
      .data;
  },

  async getStaffPermissions(
    id: string,
  ): Promise<{ data: { permissions: PermissionMap } } | { permissions: PermissionMap }> {
    return (await ApiClient.get<never>(`${staffPath(id)}/permissions`)).data;
  },

  async updateStaffPermissions(id: string, permissions: PermissionMap): Promise<unknown> {
    return (await ApiClient.patch<unknown>(`${staffPath(id)}/permissions`, { permissions })).data;
  },
};
