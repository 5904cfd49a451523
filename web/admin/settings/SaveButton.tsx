export interface SaveButtonProps {
  label: string;
  saving: boolean;
  onClick: () => void;
}

/** The section's right-aligned save button, which reads "Saving…" and waits while a save runs. */
export function SaveButton({ label, saving, onClick }: SaveButtonProps) {
  return (
    <div className="settings-actions">
      <button
        type="button"
        className="toolbar-btn toolbar-btn-primary"
        disabled={saving}
        onClick={onClick}
      >
        {saving ? 'Saving…' : label}
      </button>
    </div>
  );
}
