import { Search } from 'lucide-react';
import { useEffect, useId, useRef, useState } from 'react';

import { useWorkspaceStore } from '../../core/workspace/workspace-store';

import { NavIcon } from './NavIcon';
import { commands, filterPalette, paletteEntries, type CommandId } from './commands';
import { useRunCommand } from './use-run-command';

/** Ctrl+K or Meta+K opens the palette anywhere in the workspace; Escape closes it. */
export function CommandPalette() {
  const show = useWorkspaceStore((state) => state.showCommandPalette);
  const openCommandPalette = useWorkspaceStore((state) => state.openCommandPalette);
  const closeCommandPalette = useWorkspaceStore((state) => state.closeCommandPalette);

  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      if ((event.ctrlKey || event.metaKey) && event.key === 'k') {
        event.preventDefault();
        openCommandPalette();
      } else if (event.key === 'Escape' && useWorkspaceStore.getState().showCommandPalette) {
        closeCommandPalette();
      }
    };
    window.addEventListener('keydown', onKeyDown);
    return () => window.removeEventListener('keydown', onKeyDown);
  }, [openCommandPalette, closeCommandPalette]);

  // Mounted afresh at every opening: empty query, first row selected, focus in the input.
  return show ? <OpenPalette /> : null;
}

function OpenPalette() {
  const run = useRunCommand();
  const closeCommandPalette = useWorkspaceStore((state) => state.closeCommandPalette);
  const [query, setQuery] = useState('');
  const [selected, setSelected] = useState(0);
  const inputRef = useRef<HTMLInputElement>(null);
  const listId = useId();

  // Every entry shows; a page the user may not open shows its access-restricted view.
  const results = filterPalette(paletteEntries, query);
  const optionId = (index: number) => `${listId}-${index}`;

  useEffect(() => {
    const previous = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    inputRef.current?.focus();
    return () => {
      if (previous?.isConnected) previous.focus();
    };
  }, []);

  const runCommand = (id: CommandId) => {
    run(id);
    closeCommandPalette();
  };

  return (
    <div className="cmd-overlay" onClick={closeCommandPalette}>
      <div
        className="cmd-palette"
        role="dialog"
        aria-modal="true"
        aria-label="Command palette"
        onClick={(event) => event.stopPropagation()}
      >
        <div className="cmd-input-wrapper">
          <Search size={16} aria-hidden="true" />
          <input
            ref={inputRef}
            className="cmd-input"
            placeholder="Type a command or search..."
            aria-label="Type a command or search"
            role="combobox"
            aria-expanded="true"
            aria-controls={listId}
            aria-autocomplete="list"
            aria-activedescendant={results[selected] ? optionId(selected) : undefined}
            value={query}
            onChange={(event) => {
              setQuery(event.target.value);
              setSelected(0);
            }}
            onKeyDown={(event) => {
              if (event.key === 'ArrowDown') {
                event.preventDefault();
                setSelected((index) => Math.min(index + 1, Math.max(results.length - 1, 0)));
              } else if (event.key === 'ArrowUp') {
                event.preventDefault();
                setSelected((index) => Math.max(index - 1, 0));
              } else if (event.key === 'Enter') {
                event.preventDefault();
                const entry = results[selected];
                if (entry) runCommand(entry.id);
              } else if (event.key === 'Tab') {
                // The palette is one field; Tab must not wander into the page behind it.
                event.preventDefault();
              }
            }}
          />
        </div>
        <div className="cmd-results" id={listId} role="listbox" aria-label="Commands">
          {results.length === 0 ? (
            <div className="cmd-empty">No results found</div>
          ) : (
            results.map(({ id }, index) => (
              <div
                key={id}
                id={optionId(index)}
                role="option"
                aria-selected={index === selected}
                className={index === selected ? 'cmd-item selected' : 'cmd-item'}
                onMouseMove={() => setSelected(index)}
                onClick={() => runCommand(id)}
              >
                <span className="cmd-item-icon">
                  <NavIcon name={commands[id].icon} size={16} />
                </span>
                <span className="cmd-item-text">{commands[id].label}</span>
                {commands[id].shortcut ? (
                  <kbd className="cmd-item-shortcut">{commands[id].shortcut}</kbd>
                ) : null}
              </div>
            ))
          )}
        </div>
      </div>
    </div>
  );
}
