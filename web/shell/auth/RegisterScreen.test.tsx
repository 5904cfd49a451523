import { act, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { failingAction, resetAuthStore, succeedingAction } from '../../test/auth-store-stub';

import { RegisterScreen } from './RegisterScreen';
import type { RegistrationFields } from './registration';

const filled: RegistrationFields = {
  businessName: 'Ada Stores',
  businessEmail: 'hello@adastores.ng',
  businessPhone: '08030000000',
  businessAddress: '12 Broad Street, Lagos',
  ownerName: 'Ada Obi',
  ownerEmail: 'ada@adastores.ng',
};

const labels: Record<keyof RegistrationFields, string> = {
  businessName: 'Business Name',
  businessEmail: 'Business Email',
  businessPhone: 'Business Phone',
  businessAddress: 'Business Address (optional)',
  ownerName: 'Owner Name',
  ownerEmail: 'Owner Email',
};

async function fillDetails(fields: RegistrationFields) {
  for (const [name, value] of Object.entries(fields) as [keyof RegistrationFields, string][]) {
    if (value) await userEvent.type(screen.getByLabelText(labels[name]), value);
  }
}

const click = (name: string) => userEvent.click(screen.getByRole('button', { name }));

beforeEach(() => resetAuthStore());

describe('RegisterScreen', () => {
  it('offers the three business types with Point of Sale chosen', () => {
    const { container } = render(<RegisterScreen />);
    const cards = [...container.querySelectorAll('.login-plan-card')];
    expect(cards.map((c) => c.textContent)).toEqual([
      'Point of Sale / Retail',
      'Corporate / Services',
      'Fashion & Tailoring',
    ]);
    expect(screen.getByRole('button', { name: 'Point of Sale / Retail' })).toHaveClass('selected');
    expect(screen.getByText('What kind of business are you running?')).toBeInTheDocument();
  });

  it('marks the current step dot', async () => {
    const { container } = render(<RegisterScreen />);
    const dots = () => [...container.querySelectorAll('.login-step-dot')];
    expect(dots().map((d) => d.classList.contains('active'))).toEqual([true, false]);
    await click('Next');
    expect(dots().map((d) => d.classList.contains('active'))).toEqual([false, true]);
  });

  it.each(['businessName', 'businessEmail', 'businessPhone', 'ownerName', 'ownerEmail'] as const)(
    'refuses to send with %s left empty',
    async (missing) => {
      const register = vi.fn(succeedingAction());
      resetAuthStore({ register });
      render(<RegisterScreen />);
      await click('Next');
      await fillDetails({ ...filled, [missing]: '' });
      await click('Create Account');
      expect(screen.getByRole('alert')).toHaveTextContent('Please fill in all required fields.');
      expect(register).not.toHaveBeenCalled();
    },
  );

  it.each([
    {
      case: 'with an address',
      fields: filled,
      payload: {
        businessName: 'Ada Stores',
        businessEmail: 'hello@adastores.ng',
        businessPhone: '08030000000',
        businessAddress: '12 Broad Street, Lagos',
        businessType: 'FASHION',
        ownerName: 'Ada Obi',
        ownerEmail: 'ada@adastores.ng',
      },
    },
    {
      case: 'without an address',
      fields: { ...filled, businessAddress: '' },
      payload: {
        businessName: 'Ada Stores',
        businessEmail: 'hello@adastores.ng',
        businessPhone: '08030000000',
        businessType: 'FASHION',
        ownerName: 'Ada Obi',
        ownerEmail: 'ada@adastores.ng',
      },
    },
  ])('sends the chosen type and the details in order $case', async ({ fields, payload }) => {
    const register = vi.fn(succeedingAction());
    resetAuthStore({ register });
    render(<RegisterScreen />);
    await click('Fashion & Tailoring');
    await click('Next');
    await fillDetails(fields);
    await click('Create Account');

    expect(register).toHaveBeenCalledOnce();
    expect(Object.entries(register.mock.calls[0]![0] as object)).toEqual(Object.entries(payload));
    expect(await screen.findByText('Registration submitted')).toBeInTheDocument();
    expect(
      screen.getByText(
        'Your business account was created — check your email for a temporary password, then sign in.',
      ),
    ).toBeInTheDocument();
  });

  it('sends values as typed, without trimming', async () => {
    const register = vi.fn(succeedingAction());
    resetAuthStore({ register });
    render(<RegisterScreen />);
    await click('Next');
    await fillDetails({ ...filled, businessName: ' Ada Stores ' });
    await click('Create Account');
    expect(register.mock.calls[0]![0]).toMatchObject({ businessName: ' Ada Stores ' });
  });

  it('leads back to sign-in after a successful registration', async () => {
    resetAuthStore({ register: vi.fn(succeedingAction()) });
    const onNavigate = vi.fn();
    render(<RegisterScreen onNavigate={onNavigate} />);
    await click('Next');
    await fillDetails(filled);
    await click('Create Account');
    await click('Go to Sign In');
    expect(onNavigate).toHaveBeenCalledExactlyOnceWith('login');
  });

  it('shows the service message, logs the failure and keeps the details', async () => {
    const consoleError = vi.spyOn(console, 'error').mockImplementation(() => {});
    resetAuthStore({ register: vi.fn(failingAction('Business email already registered')) });
    render(<RegisterScreen />);
    await click('Next');
    await fillDetails(filled);
    await click('Create Account');

    expect(await screen.findByRole('alert')).toHaveTextContent('Business email already registered');
    expect(consoleError).toHaveBeenCalledWith('Registration error:', expect.any(Error));
    expect(screen.getByLabelText('Owner Email')).toHaveValue('ada@adastores.ng');
    expect(screen.queryByText('Registration submitted')).not.toBeInTheDocument();
  });

  it('goes back from the details to the type cards with the choice and the details kept', async () => {
    const onNavigate = vi.fn();
    render(<RegisterScreen onNavigate={onNavigate} />);
    await click('Corporate / Services');
    await click('Next');
    await fillDetails({ ...filled, ownerEmail: '' });
    await click('Create Account');
    await click('Back');

    expect(screen.getByRole('button', { name: 'Corporate / Services' })).toHaveClass('selected');
    expect(screen.queryByRole('alert')).not.toBeInTheDocument();
    expect(onNavigate).not.toHaveBeenCalled();
    await click('Next');
    expect(screen.getByLabelText('Business Name')).toHaveValue('Ada Stores');
  });

  it('goes back to sign-in from the first step', async () => {
    const onNavigate = vi.fn();
    render(<RegisterScreen onNavigate={onNavigate} />);
    await click('Back');
    expect(onNavigate).toHaveBeenCalledExactlyOnceWith('login');
  });

  it('accepts any text in its e-mail fields, since it is no form', async () => {
    const register = vi.fn(succeedingAction());
    resetAuthStore({ register });
    const { container } = render(<RegisterScreen />);
    await click('Next');
    expect(container.querySelector('form')).toBeNull();
    expect(screen.getByLabelText('Owner Email')).toHaveAttribute('type', 'email');
    await fillDetails({ ...filled, ownerEmail: 'not-an-address' });
    await click('Create Account');
    expect(register).toHaveBeenCalledOnce();
  });

  it('disables Create Account while an auth action runs', async () => {
    render(<RegisterScreen />);
    await click('Next');
    act(() => resetAuthStore({ isLoading: true }));
    expect(screen.getByRole('button', { name: 'Creating...' })).toBeDisabled();
  });
});
