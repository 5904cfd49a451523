import { useEffect, useId, useMemo, useRef } from 'react';

import { SettingsRow } from './SettingsRow';

export interface ImageFieldProps {
  label: string;
  description: string;
  /** Where the service keeps the current image; empty for none. */
  storedUrl: string;
  picked: File | null;
  onPick: (file: File | null) => void;
  onRemove: () => void;
}

/** A picked file previews until it is saved or dropped; the stored image shows otherwise. */
function usePreviewUrl(file: File | null): string {
  const url = useMemo(() => (file ? URL.createObjectURL(file) : ''), [file]);
  useEffect(() => () => (url ? URL.revokeObjectURL(url) : undefined), [url]);
  return url;
}

/** One branding image: preview, file picker and, while one is stored, "Remove". */
export function ImageField({
  label,
  description,
  storedUrl,
  picked,
  onPick,
  onRemove,
}: ImageFieldProps) {
  const inputId = useId();
  const inputRef = useRef<HTMLInputElement>(null);
  const previewUrl = usePreviewUrl(picked);
  // A saved or dropped pick must not leave its file name in the picker.
  useEffect(() => {
    if (!picked && inputRef.current) inputRef.current.value = '';
  }, [picked]);
  const shown = picked ? previewUrl : storedUrl;

  return (
    <SettingsRow label={label} description={description} controlId={inputId}>
      {shown && <img className="settings-image-preview" src={shown} alt={`${label} preview`} />}
      <input
        id={inputId}
        ref={inputRef}
        type="file"
        accept="image/*"
        className="settings-file-input"
        onChange={(event) => onPick(event.target.files?.[0] ?? null)}
      />
      {storedUrl && (
        <button type="button" className="toolbar-btn" onClick={onRemove}>
          Remove
        </button>
      )}
    </SettingsRow>
  );
}
