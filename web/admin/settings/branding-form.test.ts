import { defaultBrandColors } from '../../core/records/business-profile';

import { brandingFormOf, withUploadedImages, type BrandingForm } from './branding-form';

describe('brandingFormOf', () => {
  it.each([
    ['two colours', ['#111111', '#222222']],
    ['four colours', ['#111111', '#222222', '#333333', '#444444']],
    ['none', undefined],
  ])('falls back to the default colours with %s', (_case, brandColors) => {
    expect(brandingFormOf({ brandColors }).brandColors).toEqual(defaultBrandColors);
  });

  it('takes the profile fields, with empty text for what is missing', () => {
    expect(
      brandingFormOf({
        website: 'https://shop.ng',
        logo: 'https://files/1.png',
        brandColors: ['#111111', '#222222', '#333333'],
      }),
    ).toEqual({
      website: 'https://shop.ng',
      contactEmail: '',
      contactPhone: '',
      logo: 'https://files/1.png',
      ownerSignature: '',
      brandColors: ['#111111', '#222222', '#333333'],
    });
  });
});

describe('withUploadedImages', () => {
  const form: BrandingForm = {
    ...brandingFormOf(null),
    logo: 'https://files/stored-logo.png',
    ownerSignature: 'https://files/stored-signature.png',
  };
  const logo = new File(['l'], 'logo.png', { type: 'image/png' });
  const signature = new File(['s'], 'signature.png', { type: 'image/png' });

  it('uploads the logo before the signature and puts each address in its field', async () => {
    const uploaded: string[] = [];
    const upload = async (file: File) => {
      uploaded.push(file.name);
      return `https://files/new-${file.name}`;
    };
    const saved = await withUploadedImages(form, { logo, ownerSignature: signature }, upload);
    expect(uploaded).toEqual(['logo.png', 'signature.png']);
    expect([saved.logo, saved.ownerSignature]).toEqual([
      'https://files/new-logo.png',
      'https://files/new-signature.png',
    ]);
  });

  it('uploads only a picked signature and keeps the stored logo', async () => {
    const upload = vi.fn(async () => 'https://files/new-signature.png');
    const saved = await withUploadedImages(form, { logo: null, ownerSignature: signature }, upload);
    expect(upload).toHaveBeenCalledTimes(1);
    expect(saved.logo).toBe('https://files/stored-logo.png');
  });

  it('rejects when an upload fails, leaving the form as it was', async () => {
    const before = structuredClone(form);
    const upload = vi.fn(async (file: File) => {
      if (file === signature) throw new Error('413');
      return 'https://files/new-logo.png';
    });
    await expect(
      withUploadedImages(form, { logo, ownerSignature: signature }, upload),
    ).rejects.toThrow('413');
    expect(form).toEqual(before);
  });
});
