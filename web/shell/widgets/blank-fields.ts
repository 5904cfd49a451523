export const blankFieldMessage = 'Please fill out this field.';

// Passwords may be made of anything; the other boxes take words.
const wordTypes = new Set(['text', 'search', 'email', 'tel', 'url']);

function isBlankRequired(field: Element): field is HTMLInputElement | HTMLTextAreaElement {
  const takesWords =
    field instanceof HTMLTextAreaElement ||
    (field instanceof HTMLInputElement && wordTypes.has(field.type));
  return (
    takesWords &&
    (field as HTMLInputElement).required &&
    !(field as HTMLInputElement).disabled &&
    (field as HTMLInputElement).value !== '' &&
    (field as HTMLInputElement).value.trim() === ''
  );
}

/**
 * Refuses, on every form of the page, a required box that holds only spaces, as the browser
 * refuses an empty one: the browser's own check lets spaces through, and the service then refuses
 * the record, sometimes long after the dialog has closed (an invoice posted from the queue). The
 * form's own submit handler never runs. Returns the function that stops it.
 */
export function refuseBlankRequiredFields(root: Document = document): () => void {
  const onSubmit = (event: Event) => {
    const form = event.target;
    if (!(form instanceof HTMLFormElement)) return;
    const blank = Array.from(form.elements).find(isBlankRequired);
    if (!blank) return;
    event.preventDefault();
    event.stopPropagation();
    blank.setCustomValidity(blankFieldMessage);
    blank.reportValidity();
    blank.focus();
  };
  // The mark goes with the next keystroke; the next submit checks again.
  const onInput = (event: Event) => {
    const field = event.target;
    if (field instanceof HTMLInputElement || field instanceof HTMLTextAreaElement) {
      if (field.validationMessage === blankFieldMessage) field.setCustomValidity('');
    }
  };
  root.addEventListener('submit', onSubmit, true);
  root.addEventListener('input', onInput, true);
  return () => {
    root.removeEventListener('submit', onSubmit, true);
    root.removeEventListener('input', onInput, true);
  };
}
