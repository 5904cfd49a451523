export interface ChipOption {
  value: string;
  label: string;
}

/** One row of filter chips that scrolls sideways; the chosen one is drawn in the primary colour. */
export function FilterChips({
  label,
  options,
  chosen,
  onChoose,
}: {
  label: string;
  options: readonly ChipOption[];
  chosen: string;
  onChoose: (value: string) => void;
}) {
  return (
    <div className="fashion-chips" role="group" aria-label={label}>
      {options.map((option) => (
        <button
          key={option.value}
          type="button"
          className="fashion-chip"
          aria-pressed={option.value === chosen}
          onClick={() => onChoose(option.value)}
        >
          {option.label}
        </button>
      ))}
    </div>
  );
}
