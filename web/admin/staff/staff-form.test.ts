import type { Branch } from '../../core/records/branch';
import type { User } from '../../core/records/user';

import {
  memberBranchText,
  memberStatus,
  staffChanges,
  staffFormOf,
  staffRoleLabel,
} from './staff-form';

describe('staffRoleLabel', () => {
  it.each([
    ['BRANCH_MANAGER', 'Branch Manager'],
    ['SHOP_ATTENDANT', 'Shop Attendant'],
    ['FINANCE_ADMIN', 'FINANCE ADMIN'],
    [undefined, ''],
  ])('labels %j as %j', (role, label) => {
    expect(staffRoleLabel(role)).toBe(label);
  });
});

describe('the staff form of a member', () => {
  it('takes the branch id from a filled-in branch and never fills the password', () => {
    const member = {
      _id: 'u1',
      name: 'Bola Ade',
      email: 'bola@shop.ng',
      role: 'FINANCE_ADMIN',
      branchId: { _id: 'b2', branchName: 'Ikeja' },
    } as User;
    expect(staffFormOf(member)).toEqual({
      name: 'Bola Ade',
      email: 'bola@shop.ng',
      phone: '',
      password: '',
      role: 'FINANCE_ADMIN',
      branchId: 'b2',
    });
  });

  it('starts a member without role or branch as a shop attendant of all branches', () => {
    expect(staffFormOf({ _id: 'u1', name: 'Bola' })).toMatchObject({
      role: 'SHOP_ATTENDANT',
      branchId: '',
    });
  });

  it('sends an edit without the password, the unchanged e-mail included', () => {
    const form = { ...staffFormOf({ name: 'Bola', email: 'b@shop.ng' }), password: 'typed' };
    expect(staffChanges(form)).toEqual({
      name: 'Bola',
      email: 'b@shop.ng',
      phone: '',
      role: 'SHOP_ATTENDANT',
      branchId: '',
    });
  });
});

describe("a member's branch and access", () => {
  const branches = [
    { _id: 'b1', branchName: 'Yaba' },
    { id: 'b2', name: 'Ikeja' },
  ] as Branch[];

  it.each([
    ['no branch', {}, 'All Branches'],
    ['an empty branch', { branchId: '' }, 'All Branches'],
    ['a branch id', { branchId: 'b1' }, 'Yaba'],
    ['a filled-in branch', { branchId: { _id: 'b1' } }, 'Yaba'],
    ['a branch listed by id and name', { branchId: 'b2' }, 'Ikeja'],
    ['a branch that was not loaded', { branchId: 'b9' }, '—'],
  ] as [string, User, string][])('shows %s as %j', (_case, member, text) => {
    expect(memberBranchText(member, branches)).toBe(text);
  });

  it.each([
    [undefined, 'active', true],
    ['', 'active', true],
    ['active', 'active', true],
    ['disabled', 'disabled', false],
    ['suspended', 'suspended', false],
  ])('reads status %j as %j, active: %j', (status, text, active) => {
    expect(memberStatus({ status })).toEqual({ text, active });
  });
});
