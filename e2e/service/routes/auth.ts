import { randomInt } from 'node:crypto';

import { createBranch, createBusiness, createUser } from '../accounts';
import { badRequest, conflict, forbidden, unauthorized } from '../errors';
import type { Routes } from '../http';
import { temporaryPassword } from '../passwords';
import { businessTypes } from '../records';
import type { ServiceState } from '../state';
import { BodyReader } from '../validate';
import { userView } from '../views';

const resetCodeLifetimeMs = 10 * 60 * 1000;
const resetCodeAttempts = 5;
export const minimumPasswordLength = 8;

function checkResetCode(state: ServiceState, email: string, otp: string): void {
  const reset = state.resets.get(email);
  if (!reset || reset.expiresAt <= state.now()) {
    state.resets.delete(email);
    throw badRequest('Invalid or expired code');
  }
  if (reset.code !== otp) {
    reset.attempts += 1;
    if (reset.attempts >= resetCodeAttempts) state.resets.delete(email);
    throw badRequest('Invalid or expired code');
  }
}

/** Sign-in, renewal, password reset and registration: the requests that carry no token. */
export const authRoutes: Routes = (app, state) => {
  app.post('/auth/login', async (request) => {
    const body = BodyReader.of(request.body);
    const email = body.email('email', { required: true });
    const password = body.text('password', { required: true });
    body.done();
    const user = state.db.findUserByEmail(email);
    const valid = state.passwords.verify(password, user?.passwordHash);
    if (!user || !valid) throw unauthorized('Invalid email or password');
    if (user.status !== 'active') {
      throw forbidden('This account has been disabled. Ask the business owner to restore access.');
    }
    const tokens = state.tokens.issue(user._id);
    return { message: 'Login successful', data: { ...tokens, user: userView(state.db, user) } };
  });

  app.post('/auth/refresh', async (request) => {
    const body = BodyReader.of(request.body);
    const userId = body.text('userId', { required: true });
    const refreshToken = body.text('refreshToken', { required: true });
    body.done();
    const user = state.db.users.get(userId);
    const tokens = state.tokens.rotate(userId, refreshToken);
    if (!tokens || !user || user.status !== 'active') {
      throw unauthorized('Invalid or expired refresh token');
    }
    return { message: 'Token refreshed', data: tokens };
  });

  app.post('/auth/forgot-password', async (request) => {
    const body = BodyReader.of(request.body);
    const email = body.email('email', { required: true });
    body.done();
    const user = state.db.findUserByEmail(email);
    if (user) {
      const code = String(randomInt(0, 1_000_000)).padStart(6, '0');
      state.resets.set(email, { code, expiresAt: state.now() + resetCodeLifetimeMs, attempts: 0 });
      state.send({
        to: user.email,
        subject: 'Your Norvane password reset code',
        text: `Your verification code is ${code}. It expires in 10 minutes.`,
        kind: 'otp',
        secret: code,
      });
    }
    // The same answer either way, so the form cannot be used to find out who has an account.
    return { message: 'If an account exists for this e-mail, a verification code has been sent.' };
  });

  app.post('/auth/verify-otp', async (request) => {
    const body = BodyReader.of(request.body);
    const email = body.email('email', { required: true });
    const otp = body.text('otp', { required: true });
    body.done();
    checkResetCode(state, email, otp);
    return { message: 'Code verified', data: { verified: true } };
  });

  app.post('/auth/reset-password', async (request) => {
    const body = BodyReader.of(request.body);
    const email = body.email('email', { required: true });
    const otp = body.text('otp', { required: true });
    const password = body.text('password', { required: true });
    if (password !== '' && password.length < minimumPasswordLength) {
      body.problem(`password must be at least ${minimumPasswordLength} characters`);
    }
    body.done();
    checkResetCode(state, email, otp);
    const user = state.db.findUserByEmail(email);
    state.resets.delete(email);
    if (!user) throw badRequest('Invalid or expired code');
    user.passwordHash = state.passwords.hash(password);
    state.tokens.revokeUser(user._id);
    return { message: 'Password reset successful. You can now sign in.' };
  });

  app.post('/business/register', async (request, reply) => {
    const body = BodyReader.of(request.body);
    const businessName = body.text('businessName', { required: true });
    const businessEmail = body.email('businessEmail', { required: true });
    const businessPhone = body.text('businessPhone', { required: true });
    const businessAddress = body.text('businessAddress');
    const businessType = body.oneOf('businessType', businessTypes, { required: true });
    const ownerName = body.text('ownerName', { required: true });
    const ownerEmail = body.email('ownerEmail', { required: true });
    body.done();
    const db = state.db;
    if (db.findUserByEmail(ownerEmail))
      throw conflict('An account with this e-mail already exists.');
    if (db.businesses.all().some((b) => b.email.toLowerCase() === businessEmail)) {
      throw conflict('A business with this e-mail is already registered.');
    }
    const at = state.nowIso();
    const business = createBusiness(
      db,
      {
        name: businessName,
        email: businessEmail,
        phone: businessPhone,
        address: businessAddress,
        businessType: businessType ?? 'POS',
      },
      at,
    );
    createBranch(
      db,
      business._id,
      {
        branchName: 'Main Branch',
        location: businessAddress || 'Head office',
        address: businessAddress,
        email: businessEmail,
        phone: businessPhone,
      },
      at,
    );
    const password = temporaryPassword();
    createUser(
      db,
      business._id,
      {
        name: ownerName,
        email: ownerEmail,
        phone: businessPhone,
        role: 'BUSINESS_OWNER',
        branchId: null,
        customPermissions: {},
        passwordHash: state.passwords.hash(password),
      },
      at,
    );
    state.send({
      to: ownerEmail,
      subject: 'Welcome to Norvane',
      text: `Your business ${businessName} is ready. Sign in with the temporary password ${password}.`,
      kind: 'temporary-password',
      secret: password,
    });
    reply.code(201);
    return {
      message: `Registration successful. A temporary password has been sent to ${ownerEmail}.`,
      data: { businessId: business._id, businessName, ownerEmail },
    };
  });
};
