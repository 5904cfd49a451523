import { errorAnswer } from '../../test/answers';

import { withFailureToast } from './failure-toast';
import { useToastStore } from './toast-store';

const toasts = () => useToastStore.getState().toasts.map(({ type, message }) => [type, message]);

function answerWithMessage(message: unknown) {
  const error = errorAnswer(400);
  if (error.response) error.response.data = { message };
  return error;
}

beforeEach(() => useToastStore.setState({ toasts: [] }));

describe('a change that toasts its failure', () => {
  it('answers what the change answered and toasts nothing', async () => {
    await expect(withFailureToast(async () => 'saved', 'Failed to save.')).resolves.toBe('saved');
    expect(toasts()).toEqual([]);
  });

  it.each([
    ['the service’s message', answerWithMessage('Name already taken'), 'Name already taken'],
    ['the service’s list of messages', answerWithMessage(['a', 'b']), 'a, b'],
    ['the fallback for an empty message', answerWithMessage(''), 'Failed to save.'],
    ['the fallback for an answer without a message', errorAnswer(500), 'Failed to save.'],
    [
      'the fallback for a request that got no answer',
      new Error('Network Error'),
      'Failed to save.',
    ],
  ])('toasts %s and rejects with the same error', async (_case, error, text) => {
    await expect(withFailureToast(() => Promise.reject(error), 'Failed to save.')).rejects.toBe(
      error,
    );
    expect(toasts()).toEqual([['error', text]]);
  });
});
