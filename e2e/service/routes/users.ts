import { createUser } from '../accounts';
import { conflict, forbidden } from '../errors';
import { actorOf, deleted, ownedOr404, type Actor, type IdParams, type Routes } from '../http';
import { temporaryPassword } from '../passwords';
import { defaultPermissions, isExempt, requireOwner } from '../permissions';
import type { UserRecord, UserRole } from '../records';
import type { ServiceState } from '../state';
import { BodyReader, QueryReader, isRecord } from '../validate';
import { userView } from '../views';

import { minimumPasswordLength } from './auth';

const staffRoles = ['BRANCH_MANAGER', 'SHOP_ATTENDANT'] as const;

function readPassword(body: BodyReader, key: string, required: boolean): string {
  const password = body.text(key, { required });
  if (password !== '' && password.length < minimumPasswordLength) {
    body.problem(`${key} must be at least ${minimumPasswordLength} characters`);
  }
  return password;
}

function readBranch(state: ServiceState, actor: Actor, branchId: string): string | null {
  // No branch: the member works in every branch.
  return branchId === '' ? null : ownedOr404(state.db.branches, branchId, actor, 'Branch')._id;
}

function checkEmailFree(state: ServiceState, email: string, exceptId?: string): void {
  const holder = state.db.findUserByEmail(email);
  if (holder && holder._id !== exceptId)
    throw conflict('An account with this e-mail already exists.');
}

export const userRoutes: Routes = (app, state) => {
  const view = (user: UserRecord) => userView(state.db, user, { populateBranch: true });

  /** A staff member the owner may change: never an owner's or administrator's own account. */
  const staffMember = (actor: Actor, id: string): UserRecord => {
    requireOwner(actor.user);
    const member = ownedOr404(state.db.users, id, actor, 'User');
    if (isExempt(member)) throw forbidden("The owner's account cannot be changed here.");
    return member;
  };

  app.get('/users', async (request) => {
    const actor = actorOf(request);
    const branchId = new QueryReader(request.query).text('branchId');
    // A branch's staff includes the members who work in every branch.
    const inBranch = (u: UserRecord) => !branchId || u.branchId === branchId || u.branchId === null;
    return state.db.users
      .where((u) => u.businessId === actor.business._id && inBranch(u))
      .map(view);
  });

  app.get<IdParams>('/users/:id', async (request) =>
    view(ownedOr404(state.db.users, request.params.id, actorOf(request), 'User')),
  );

  app.post('/users', async (request, reply) => {
    const actor = actorOf(request);
    requireOwner(actor.user);
    const body = BodyReader.of(request.body);
    const name = body.text('name', { required: true });
    const email = body.email('email', { required: true });
    const phone = body.text('phone');
    const password = readPassword(body, 'password', false);
    const role = body.oneOf('role', staffRoles, { required: true }) ?? 'SHOP_ATTENDANT';
    const branchText = body.text('branchId');
    body.done();
    checkEmailFree(state, email);
    const branchId = readBranch(state, actor, branchText);
    const chosen = password || temporaryPassword();
    const user = createUser(
      state.db,
      actor.business._id,
      {
        name,
        email,
        phone,
        role,
        branchId,
        customPermissions: defaultPermissions(role),
        passwordHash: state.passwords.hash(chosen),
      },
      state.nowIso(),
    );
    if (!password) {
      state.send({
        to: email,
        subject: `You have been added to ${actor.business.name} on Norvane`,
        text: `Sign in with the temporary password ${chosen}.`,
        kind: 'temporary-password',
        secret: chosen,
      });
    }
    reply.code(201);
    return view(user);
  });

  app.patch<IdParams>('/users/:id', async (request) => {
    const actor = actorOf(request);
    const member = staffMember(actor, request.params.id);
    const body = BodyReader.of(request.body);
    const changes: Partial<UserRecord> = {};
    if (body.has('name')) changes.name = body.text('name', { required: true });
    if (body.has('email')) changes.email = body.email('email', { required: true });
    if (body.has('phone')) changes.phone = body.text('phone');
    if (body.has('role') && body.fields.role !== member.role) {
      changes.role = body.oneOf('role', staffRoles) as UserRole | undefined;
    }
    const branchText = body.has('branchId') ? body.text('branchId') : undefined;
    if (body.has('password')) readPassword(body, 'password', false);
    body.done();
    if (changes.email) checkEmailFree(state, changes.email, member._id);
    if (branchText !== undefined) changes.branchId = readBranch(state, actor, branchText);
    const password = body.text('password');
    Object.assign(member, changes);
    if (password) {
      member.passwordHash = state.passwords.hash(password);
      state.tokens.revokeUser(member._id);
    }
    return view(member);
  });

  app.delete<IdParams>('/users/:id', async (request) => {
    const member = staffMember(actorOf(request), request.params.id);
    state.tokens.revokeUser(member._id);
    state.db.users.delete(member._id);
    return deleted('User');
  });

  app.patch<IdParams>('/users/:id/disable', async (request) => {
    const member = staffMember(actorOf(request), request.params.id);
    member.status = 'disabled';
    state.tokens.revokeUser(member._id);
    return view(member);
  });

  app.patch<IdParams>('/users/:id/enable', async (request) => {
    const member = staffMember(actorOf(request), request.params.id);
    member.status = 'active';
    return view(member);
  });

  app.patch<IdParams>('/users/:id/reset-password', async (request) => {
    const member = staffMember(actorOf(request), request.params.id);
    const body = BodyReader.of(request.body);
    const password = readPassword(body, 'newPassword', true);
    body.done();
    member.passwordHash = state.passwords.hash(password);
    state.tokens.revokeUser(member._id);
    return { message: 'Password reset' };
  });

  app.get<IdParams>('/users/:id/permissions', async (request) => {
    const actor = actorOf(request);
    const member = ownedOr404(state.db.users, request.params.id, actor, 'User');
    return { data: { permissions: { ...member.customPermissions } } };
  });

  app.patch<IdParams>('/users/:id/permissions', async (request) => {
    const member = staffMember(actorOf(request), request.params.id);
    const body = BodyReader.of(request.body);
    const permissions = body.fields.permissions;
    if (
      !isRecord(permissions) ||
      !Object.values(permissions).every((v) => typeof v === 'boolean')
    ) {
      body.problem('permissions must map permission keys to true or false');
    }
    body.done();
    member.customPermissions = { ...(permissions as Record<string, boolean>) };
    return { message: 'Permissions updated', data: { permissions: member.customPermissions } };
  });
};
