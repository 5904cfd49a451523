import { useState, type FormEvent, type Ref } from 'react';

import { SearchInput } from '../../shell/widgets/SearchInput';

export interface BarcodeFormProps {
  /** Called once per submitted code, at once; the field is already empty for the next scan. */
  onCode: (code: string) => void;
  inputRef?: Ref<HTMLInputElement>;
}

/** The scanner's field: a scanner types the code and Enter, which submits the form. */
export function BarcodeForm({ onCode, inputRef }: BarcodeFormProps) {
  const [text, setText] = useState('');

  const submit = (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    // The field as it stands now, not as last rendered: scanners type fast.
    const field = event.currentTarget.elements.namedItem('barcode');
    const code = (field instanceof HTMLInputElement ? field.value : text).trim();
    if (code === '') return;
    setText('');
    onCode(code);
  };

  return (
    <form onSubmit={submit} role="search" aria-label="Barcode" className="pos-header-text">
      <SearchInput
        inputRef={inputRef}
        name="barcode"
        type="text"
        className="input-field"
        wrapperClassName="search-input-fill"
        placeholder="Scan or enter barcode…"
        aria-label="Scan or enter barcode"
        autoComplete="off"
        value={text}
        onChange={setText}
      />
    </form>
  );
}
