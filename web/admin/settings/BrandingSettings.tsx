import { useEffect, useState } from 'react';

import { BusinessProfileApi } from '../../core/domain/business-profile-api';
import { withFailureToast } from '../../core/toast/failure-toast';
import { toast } from '../../core/toast/toast-store';
import { UploadApi } from '../api/upload-api';

import { ImageField } from './ImageField';
import { SaveButton } from './SaveButton';
import { SettingsRow } from './SettingsRow';
import {
  brandingFormOf,
  emptyBrandingForm,
  withUploadedImages,
  type BrandingForm,
  type BrandingImage,
  type PickedImages,
} from './branding-form';

async function uploadedUrl(file: File): Promise<string> {
  const url = (await UploadApi.uploadImage(file))?.data?.fileUrl;
  // Without an address the image is not stored anywhere the documents could show it from.
  if (typeof url !== 'string' || url === '') throw new Error('The upload answer has no file URL');
  return url;
}

export const profileNotLoadedMessage =
  'The business profile could not be loaded, so saving is held: saving now would replace the stored branding with these empty fields.';

const textRows = [
  { field: 'website', label: 'Website', type: 'text' },
  { field: 'contactEmail', label: 'Contact Email', type: 'email' },
  { field: 'contactPhone', label: 'Contact Phone', type: 'text' },
] as const;

/** What the business's receipts, invoices and estimates show of it. */
export function BrandingSettings() {
  const [profile, setProfile] = useState<'loading' | 'loaded' | 'failed'>('loading');
  const [loads, setLoads] = useState(0);
  const [saving, setSaving] = useState(false);
  const [form, setForm] = useState<BrandingForm>(emptyBrandingForm);
  const [picks, setPicks] = useState<PickedImages>({ logo: null, ownerSignature: null });

  useEffect(() => {
    let live = true;
    BusinessProfileApi.getProfile()
      .then((loaded) => {
        if (!live) return;
        setForm(brandingFormOf(loaded));
        setProfile('loaded');
      })
      .catch((error: unknown) => {
        console.error(
          'Failed to load business profile',
          error instanceof Error ? error.message : error,
        );
        if (!live) return;
        toast.error('Failed to load business profile.');
        setProfile('failed');
      });
    return () => {
      live = false;
    };
  }, [loads]);

  const save = async () => {
    // Every field is sent: a form that does not hold the stored profile would blank it.
    if (profile !== 'loaded') return;
    setSaving(true);
    try {
      const saved = await withFailureToast(async () => {
        const withImages = await withUploadedImages(form, picks, uploadedUrl);
        await BusinessProfileApi.updateProfile(withImages);
        return withImages;
      }, 'Failed to save branding.');
      setForm(saved);
      // A file picked while the save ran has not been uploaded: it stays for the next save.
      setPicks((current) => ({
        logo: current.logo === picks.logo ? null : current.logo,
        ownerSignature:
          current.ownerSignature === picks.ownerSignature ? null : current.ownerSignature,
      }));
      toast.success('Branding updated.');
    } catch {
      // Toasted; the form keeps what was typed and picked.
    } finally {
      setSaving(false);
    }
  };

  const remove = async (image: BrandingImage) => {
    try {
      await withFailureToast(
        () => BusinessProfileApi.updateProfile({ [image]: '' }),
        'Failed to remove.',
      );
    } catch {
      return;
    }
    setForm((current) => ({ ...current, [image]: '' }));
    toast.success('Removed.');
  };

  if (profile === 'loading') return <p className="settings-note">Loading…</p>;

  const setColour = (index: number, colour: string) =>
    setForm((current) => {
      const brandColors = [...current.brandColors] as BrandingForm['brandColors'];
      brandColors[index] = colour;
      return { ...current, brandColors };
    });

  return (
    <section className="settings-section" aria-labelledby="branding-title">
      <h2 id="branding-title" className="settings-section-title">
        Document Branding
      </h2>
      {profile === 'failed' && (
        <div className="settings-held" role="alert">
          <span>{profileNotLoadedMessage}</span>
          <button
            type="button"
            className="toolbar-btn"
            onClick={() => {
              setProfile('loading');
              setLoads((count) => count + 1);
            }}
          >
            Try again
          </button>
        </div>
      )}
      <ImageField
        label="Logo"
        description="Shown on receipts, invoices, and estimates"
        storedUrl={form.logo}
        picked={picks.logo}
        onPick={(file) => setPicks((current) => ({ ...current, logo: file }))}
        onRemove={() => void remove('logo')}
      />
      <ImageField
        label="Owner Signature"
        description="Shown on invoices/estimates that require a signature"
        storedUrl={form.ownerSignature}
        picked={picks.ownerSignature}
        onPick={(file) => setPicks((current) => ({ ...current, ownerSignature: file }))}
        onRemove={() => void remove('ownerSignature')}
      />
      {textRows.map((row) => (
        <SettingsRow key={row.field} label={row.label} controlId={`branding-${row.field}`}>
          <input
            id={`branding-${row.field}`}
            className="input-field settings-text-input"
            type={row.type}
            value={form[row.field]}
            onChange={(event) =>
              setForm((current) => ({ ...current, [row.field]: event.target.value }))
            }
          />
        </SettingsRow>
      ))}
      <SettingsRow
        label="Brand Colors"
        description="Used on generated receipts, invoices, and estimates"
      >
        {(labelId) => (
          <div className="settings-colours" role="group" aria-labelledby={labelId}>
            {form.brandColors.map((colour, index) => (
              <input
                key={index}
                type="color"
                className="settings-colour"
                aria-label={`Brand colour ${index + 1}`}
                value={colour}
                onChange={(event) => setColour(index, event.target.value)}
              />
            ))}
          </div>
        )}
      </SettingsRow>
      <SaveButton
        label="Save Changes"
        saving={saving}
        disabled={profile !== 'loaded'}
        onClick={() => void save()}
      />
    </section>
  );
}
