import { compareRequests } from '../../test/msw/request-table';
import { recordRequests, startMockService } from '../../test/msw/server';

import { StaffApi } from './staff-api';

startMockService();
const log = recordRequests();

describe('StaffApi', () => {
  it('sends each method as the service expects', async () => {
    const form = {
      name: 'Bola Ade',
      email: 'bola@shop.ng',
      phone: '0803',
      password: 'Secret#123',
      role: 'SHOP_ATTENDANT' as const,
      branchId: 'b1',
    };
    const { actual, expected } = await compareRequests(log, {
      getStaff: { call: () => StaffApi.getStaff(), method: 'GET', path: '/users' },
      getStaffOfBranch: {
        call: () => StaffApi.getStaff({ branchId: 'b1' }),
        method: 'GET',
        path: '/users',
        query: { branchId: 'b1' },
      },
      getStaffById: {
        call: () => StaffApi.getStaffById('u/1'),
        method: 'GET',
        path: '/users/u%2F1',
      },
      createStaff: {
        call: () => StaffApi.createStaff(form),
        method: 'POST',
        path: '/users',
        body: form,
      },
      updateStaff: {
        call: () => StaffApi.updateStaff('u1', { name: 'Bola A.' }),
        method: 'PATCH',
        path: '/users/u1',
        body: { name: 'Bola A.' },
      },
      deleteStaff: { call: () => StaffApi.deleteStaff('u1'), method: 'DELETE', path: '/users/u1' },
      disableStaff: {
        call: () => StaffApi.disableStaff('u1'),
        method: 'PATCH',
        path: '/users/u1/disable',
      },
      enableStaff: {
        call: () => StaffApi.enableStaff('u1'),
        method: 'PATCH',
        path: '/users/u1/enable',
      },
      resetStaffPassword: {
        call: () => StaffApi.resetStaffPassword('u1', 'New#Pass1'),
        method: 'PATCH',
        path: '/users/u1/reset-password',
        body: { newPassword: 'New#Pass1' },
      },
      getStaffPermissions: {
        call: () => StaffApi.getStaffPermissions('u1'),
        method: 'GET',
        path: '/users/u1/permissions',
      },
      updateStaffPermissions: {
        call: () => StaffApi.updateStaffPermissions('u1', { view_reports: true }),
        method: 'PATCH',
        path: '/users/u1/permissions',
        body: { permissions: { view_reports: true } },
      },
    });
    expect(actual).toEqual(expected);
  });
});
