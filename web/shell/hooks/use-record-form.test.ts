import { act, renderHook } from '@testing-library/react';
import type { FormEvent } from 'react';

import { useToastStore } from '../../core/toast/toast-store';
import { deferred, errorAnswer } from '../../test/answers';

import { useRecordForm } from './use-record-form';

interface Note {
  id: string;
  text: string;
}

const submitEvent = () => ({ preventDefault: vi.fn() }) as unknown as FormEvent<HTMLFormElement>;
const toasts = () => useToastStore.getState().toasts.map(({ type, message }) => [type, message]);

function renderForm() {
  const create = vi.fn<(form: { text: string }) => Promise<unknown>>().mockResolvedValue({});
  const update = vi.fn<(note: Note, form: { text: string }) => Promise<unknown>>();
  update.mockResolvedValue({});
  const onSaved = vi.fn();
  const hook = renderHook(() =>
    useRecordForm<Note, { text: string }>({
      emptyForm: { text: '' },
      formOf: (note) => ({ text: note.text }),
      create,
      update,
      texts: { added: 'Note added.', updated: 'Note updated.', failed: 'Failed to save note.' },
      onSaved,
    }),
  );
  return { ...hook, create, update, onSaved };
}

beforeEach(() => useToastStore.setState({ toasts: [] }));

describe('the add-or-edit dialog of a list', () => {
  it('adds from an empty form and edits from the record’s own fields', async () => {
    const { result, create, update, onSaved } = renderForm();
    act(() => result.current.openAdd());
    expect(result.current).toMatchObject({ open: true, editing: null, form: { text: '' } });
    act(() => result.current.setForm({ text: 'first' }));
    await act(() => result.current.submit(submitEvent()));
    expect(create).toHaveBeenCalledWith({ text: 'first' });
    expect(result.current.open).toBe(false);

    const note = { id: 'n1', text: 'kept' };
    act(() => result.current.openEdit(note));
    expect(result.current).toMatchObject({ open: true, editing: note, form: { text: 'kept' } });
    await act(() => result.current.submit(submitEvent()));
    expect(update).toHaveBeenCalledWith(note, { text: 'kept' });
    expect(toasts()).toEqual([
      ['success', 'Note added.'],
      ['success', 'Note updated.'],
    ]);
    expect(onSaved).toHaveBeenCalledTimes(2);
  });

  it('closes without a toast of its own when the change waits in the offline queue', async () => {
    const { result, create, onSaved } = renderForm();
    create.mockResolvedValue({ pending: true, data: {}, localId: 'local-1' });
    act(() => result.current.openAdd());
    await act(() => result.current.submit(submitEvent()));
    expect(result.current.open).toBe(false);
    expect(toasts()).toEqual([]);
    expect(onSaved).toHaveBeenCalledTimes(1);
  });

  it.each([
    [
      'the service’s message',
      errorAnswer(409, 'A note with this text exists'),
      'A note with this text exists',
    ],
    ['the fallback', errorAnswer(500), 'Failed to save note.'],
  ])(
    'stays open with what was typed and toasts %s when the save is refused',
    async (_case, error, text) => {
      const { result, create, onSaved } = renderForm();
      create.mockRejectedValue(error);
      act(() => result.current.openAdd());
      act(() => result.current.setForm({ text: 'typed' }));
      await act(() => result.current.submit(submitEvent()));
      expect(result.current).toMatchObject({ open: true, saving: false, form: { text: 'typed' } });
      expect(toasts()).toEqual([['error', text]]);
      expect(onSaved).not.toHaveBeenCalled();
    },
  );

  it('sends a form submitted twice in quick succession once', async () => {
    const { result, create } = renderForm();
    const answer = deferred<unknown>();
    create.mockReturnValue(answer.promise);
    act(() => result.current.openAdd());
    let first!: Promise<void>;
    act(() => {
      first = result.current.submit(submitEvent());
      void result.current.submit(submitEvent());
    });
    expect(result.current.saving).toBe(true);
    await act(async () => {
      answer.resolve({});
      await first;
    });
    expect(create).toHaveBeenCalledTimes(1);
    expect(result.current.saving).toBe(false);
  });
});
