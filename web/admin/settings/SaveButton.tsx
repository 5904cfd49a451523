export interface SaveButtonProps {
  label: string;
  saving: boolean;
  /** Held for a reason of the section's own, beside a running save. */
  disabled?: boolean;
  onClick: () => void;
}

/** The section's right-aligned save button, which reads "Saving…" and waits while a save runs. */
export function SaveButton({ label, saving, disabled = false, onClick }: SaveButtonProps) {
  return (
    <div className="settings-actions">
      <button
        type="button"
        className="toolbar-btn toolbar-btn-primary"
        disabled={saving || disabled}
        onClick={onClick}
      >
        {saving ? 'Saving…' : label}
      </button>
    </div>
  );
}
