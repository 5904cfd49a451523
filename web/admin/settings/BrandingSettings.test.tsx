import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';

import { BusinessProfileApi } from '../../core/domain/business-profile-api';
import { defaultBrandColors } from '../../core/records/business-profile';
import { useToastStore } from '../../core/toast/toast-store';
import { errorAnswer } from '../../test/answers';
import { UploadApi } from '../api/upload-api';

import { BrandingSettings, profileNotLoadedMessage } from './BrandingSettings';

vi.mock('../../core/domain/business-profile-api', () => ({
  BusinessProfileApi: { getProfile: vi.fn(), updateProfile: vi.fn() },
}));
vi.mock('../api/upload-api', () => ({ UploadApi: { uploadImage: vi.fn() } }));
const profileApi = vi.mocked(BusinessProfileApi);
const uploadImage = vi.mocked(UploadApi.uploadImage);

const stored = {
  website: 'https://adastores.ng',
  contactEmail: 'hello@adastores.ng',
  contactPhone: '0803',
  logo: 'https://files/logo.png',
  ownerSignature: '',
  brandColors: ['#111111', '#222222', '#333333'],
};
const newLogo = new File(['logo'], 'new-logo.png', { type: 'image/png' });
const signature = new File(['sig'], 'signature.png', { type: 'image/png' });

const toasts = () => useToastStore.getState().toasts.map((entry) => entry.message);
const preview = (label: string) => screen.queryByRole('img', { name: `${label} preview` });

async function renderBranding(profile: object = stored) {
  profileApi.getProfile.mockResolvedValue(profile);
  profileApi.updateProfile.mockResolvedValue({});
  const user = userEvent.setup();
  render(<BrandingSettings />);
  await screen.findByRole('heading', { name: 'Document Branding' });
  return user;
}

beforeEach(() => {
  vi.resetAllMocks();
  useToastStore.setState({ toasts: [] });
  URL.createObjectURL = vi.fn((file: Blob) => `blob:${(file as File).name}`);
  URL.revokeObjectURL = vi.fn();
});

describe('BrandingSettings', () => {
  it('shows the default colours for a profile without three, and saves them', async () => {
    const user = await renderBranding({ ...stored, brandColors: ['#111111', '#222222'] });
    expect(
      screen.getAllByLabelText(/^Brand colour/).map((input) => (input as HTMLInputElement).value),
    ).toEqual(defaultBrandColors.map((colour) => colour.toLowerCase()));
    await user.click(screen.getByRole('button', { name: 'Save Changes' }));
    expect(profileApi.updateProfile).toHaveBeenCalledWith({
      ...stored,
      brandColors: [...defaultBrandColors],
    });
  });

  it('uploads only a picked signature and sends the stored logo unchanged', async () => {
    uploadImage.mockResolvedValue({ data: { fileUrl: 'https://files/signature.png' } });
    const user = await renderBranding();
    await user.upload(screen.getByLabelText('Owner Signature'), signature);
    expect(preview('Owner Signature')).toHaveAttribute('src', 'blob:signature.png');

    await user.click(screen.getByRole('button', { name: 'Save Changes' }));

    expect(uploadImage).toHaveBeenCalledExactlyOnceWith(signature);
    expect(profileApi.updateProfile).toHaveBeenCalledWith({
      ...stored,
      ownerSignature: 'https://files/signature.png',
    });
    expect(toasts()).toContain('Branding updated.');
    expect(preview('Owner Signature')).toHaveAttribute('src', 'https://files/signature.png');
  });

  it('removes the stored logo but keeps a picked one, which the next save uploads', async () => {
    uploadImage.mockResolvedValue({ data: { fileUrl: 'https://files/new-logo.png' } });
    const user = await renderBranding();
    await user.upload(screen.getByLabelText('Logo'), newLogo);

    await user.click(screen.getByRole('button', { name: 'Remove' }));
    expect(profileApi.updateProfile).toHaveBeenLastCalledWith({ logo: '' });
    expect(toasts()).toContain('Removed.');
    expect(screen.queryByRole('button', { name: 'Remove' })).toBeNull();
    expect(preview('Logo')).toHaveAttribute('src', 'blob:new-logo.png');

    await user.click(screen.getByRole('button', { name: 'Save Changes' }));
    expect(uploadImage).toHaveBeenCalledExactlyOnceWith(newLogo);
    expect(profileApi.updateProfile).toHaveBeenLastCalledWith({
      ...stored,
      logo: 'https://files/new-logo.png',
    });
  });

  it.each([
    [
      'the service refuses the image',
      () => Promise.reject(errorAnswer(413, 'The image is larger than 2 MB.')),
      'The image is larger than 2 MB.',
    ],
    [
      'the answer names no address',
      () => Promise.resolve({ data: {} }),
      'Failed to save branding.',
    ],
  ])('changes nothing when %s', async (_case, upload, message) => {
    uploadImage.mockImplementation(upload);
    const user = await renderBranding();
    await user.upload(screen.getByLabelText('Logo'), newLogo);

    await user.click(screen.getByRole('button', { name: 'Save Changes' }));

    expect(toasts()).toContain(message);
    expect(profileApi.updateProfile).not.toHaveBeenCalled();
    expect(preview('Logo')).toHaveAttribute('src', 'blob:new-logo.png');
    expect(screen.getByRole('button', { name: 'Remove' })).toBeInTheDocument();
    expect(screen.getByRole('button', { name: 'Save Changes' })).toBeEnabled();
  });

  it('shows the empty form when the profile cannot be loaded', async () => {
    profileApi.getProfile.mockRejectedValue(new Error('Network Error'));
    vi.spyOn(console, 'error').mockImplementation(() => {});
    render(<BrandingSettings />);
    expect(await screen.findByRole('heading', { name: 'Document Branding' })).toBeInTheDocument();
    expect(toasts()).toContain('Failed to load business profile.');
    expect(screen.getByLabelText('Website')).toHaveValue('');
    expect(preview('Logo')).toBeNull();
  });

  it('holds the save while the profile is not loaded, and lets it go once a retry loads it', async () => {
    profileApi.getProfile.mockRejectedValueOnce(new Error('Network Error'));
    profileApi.getProfile.mockResolvedValue(stored);
    profileApi.updateProfile.mockResolvedValue({});
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const user = userEvent.setup();
    render(<BrandingSettings />);

    expect(await screen.findByRole('alert')).toHaveTextContent(profileNotLoadedMessage);
    const save = screen.getByRole('button', { name: 'Save Changes' });
    expect(save).toBeDisabled();
    await user.type(screen.getByLabelText('Website'), 'x');
    await user.click(save);
    expect(profileApi.updateProfile).not.toHaveBeenCalled();

    await user.click(screen.getByRole('button', { name: 'Try again' }));
    expect(await screen.findByLabelText('Website')).toHaveValue(stored.website);
    expect(screen.queryByRole('alert')).not.toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: 'Save Changes' }));
    expect(profileApi.updateProfile).toHaveBeenCalledWith(stored);
  });
});
