// The page's side of the command bridge. A call travels as {command, args, token} (bytes as
// {command, bytes, token}) and comes back as {ok, value} or {ok, error}. Only the application's own
// top-level pages get the window's token; every other frame gets a bridge whose calls the authority
// refuses, so that content of another origin never passes for the page, whether it uses the bridge
// or posts to the handler.
// The channel drops a call it cannot copy without a word (the page's promise would never settle),
// and the host refuses arguments past its limits. So the bridge reads the arguments once, as the
// host will read them as JSON, into a copy that is posted in their place: a getter or a Proxy is
// asked once, and what travels is what was checked. It refuses, before anything is posted, a value
// the channel cannot carry, one past the host's limits, and an object met a second time (shared
// or cyclic structure: the channel would copy it out into every place it appears). The walk is
// linear in the arguments' size and stops at the first problem.
//
// The host runs this file at the start of every frame, before the page's own scripts, inside a
// function of its own that then calls installBridge with the window's token (null in a frame that
// is not the application's own), the host's argument limits and its UTF-8 counter: nothing here
// becomes a global of the page but the bridge itself.

/* exported installBridge */
function installBridge({ token, maxBytes, maxDepth, tooLarge, tooDeep }, utf8Length) {
  const handler =
    window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.norvane;
  if (!handler || Object.prototype.hasOwnProperty.call(window, '__NORVANE_BRIDGE__')) return;
  const post = handler.postMessage.bind(handler);
  // Taken before any script of the page runs, which may replace them.
  const call = Function.prototype.call.bind(Function.prototype.call);
  const { has: mapHas, forEach: mapForEach } = Map.prototype;
  const { has: setHas, forEach: setForEach } = Set.prototype;
  const tagOf = Object.prototype.toString,
    keysOf = Object.keys,
    clone = structuredClone;
  const isBytes = (value) => ArrayBuffer.isView(value) || value instanceof ArrayBuffer;
  const isA = (has, value) => {
    try {
      call(has, value, undefined);
      return true;
    } catch {
      return false;
    }
  };
  // Bytes travel as a list of numbers.
  const byteListLength = (value) => {
    const view = ArrayBuffer.isView(value)
      ? new Uint8Array(value.buffer, value.byteOffset, value.byteLength)
      : new Uint8Array(value);
    let bytes = 2 + Math.max(0, view.length - 1);
    for (const byte of view) bytes += byte < 10 ? 1 : byte < 100 ? 2 : 3;
    return bytes;
  };
  class Problem {
    constructor(found, name, limit) {
      this.found = found;
      this.name = name;
      this.limit = limit;
    }
  }
  // {copy} of the record, or {problem}: {found} for a value that cannot be sent (with `name`, the
  // member of the record that holds it), {limit} past a limit. Maps and Sets reach the host as
  // the empty records JSON makes of them, but what they hold must be sendable and counts.
  const copyForHost = (record) => {
    const seen = new Set(),
      open = new Set();
    let bytes = 0;
    const spend = (count) => {
      bytes += count;
      if (bytes > maxBytes) throw new Problem(undefined, undefined, tooLarge);
    };
    const visit = (value, depth, name) => {
      switch (typeof value) {
        case 'function':
        case 'symbol':
        case 'bigint':
          throw new Problem(typeof value, name);
        case 'string':
          // UTF-8 takes at least a byte for each UTF-16 unit: a long string is refused uncounted.
          if (bytes + value.length + 2 > maxBytes)
            throw new Problem(undefined, undefined, tooLarge);
          if (!value.isWellFormed()) throw new Problem('string with a lone surrogate', name);
          spend(utf8Length(value) + 2);
          return value;
        case 'number':
          spend(Number.isFinite(value) ? String(value).length : 4);
          return value;
        case 'boolean':
          spend(value ? 4 : 5);
          return value;
        case 'object':
          break;
        default:
          spend(4);
          return value;
      }
      if (value === null) {
        spend(4);
        return value;
      }
      if (isBytes(value)) {
        spend(byteListLength(value));
        return value;
      }
      if (open.has(value)) throw new Problem('object that holds itself', name);
      if (seen.has(value)) throw new Problem('object that appears twice', name);
      if (depth > maxDepth) throw new Problem(undefined, undefined, tooDeep);
      seen.add(value);
      open.add(value);
      const memberName = (key) => (depth === 1 ? key : name);
      // A getter or a Proxy's trap that throws, or a revoked Proxy.
      const unreadable = (error, key) => {
        if (error instanceof Problem) throw error;
        throw new Problem(`value that cannot be read (${error})`, memberName(key));
      };
      const inner = (key, read) => {
        try {
          return visit(read(), depth + 1, memberName(key));
        } catch (error) {
          return unreadable(error, key);
        }
      };
      let copy;
      try {
        if (Array.isArray(value)) {
          const length = value.length;
          spend(2 + Math.max(0, length - 1));
          copy = [];
          for (let index = 0; index < length; index++) {
            copy.push(inner(String(index), () => value[index]));
          }
        } else if (isA(mapHas, value) || isA(setHas, value)) {
          const map = isA(mapHas, value);
          spend(2);
          let first = true;
          call(map ? mapForEach : setForEach, value, (member, key) => {
            spend(first ? 0 : 1);
            first = false;
            if (map) {
              spend(3);
              inner(undefined, () => key);
            }
            inner(undefined, () => member);
          });
          copy = {};
        } else {
          // The kinds the channel copies are read as JSON reads them; any other (a DOM node, a
          // Promise, a Weak collection, the window) the channel would drop.
          const tag = call(tagOf, value).slice(8, -1);
          if (tag !== 'Object' && tag !== 'Arguments') {
            try {
              clone(value);
            } catch {
              throw new Problem(tag, name);
            }
          }
          spend(2);
          copy = {};
          let first = true;
          for (const key of keysOf(value)) {
            spend((first ? 0 : 1) + utf8Length(key) + 3);
            first = false;
            const member = inner(key, () => value[key]);
            if (member !== undefined) copy[key] = member;
          }
        }
      } catch (error) {
        unreadable(error, undefined);
      }
      open.delete(value);
      return copy;
    };
    try {
      return { copy: visit(record, 1, undefined) };
    } catch (error) {
      const unreadable = new Problem(`value that cannot be read (${error})`);
      return { problem: error instanceof Problem ? error : unreadable };
    }
  };
  const argumentError = (command, problem) => {
    if (problem.limit) return `invalid args for command \`${command}\`: ${problem.limit}`;
    if (problem.name === undefined) {
      return (
        `invalid args for command \`${command}\`: invalid type: ${problem.found}, ` +
        'expected an argument record'
      );
    }
    const expected = problem.found.startsWith('string')
      ? 'a string of Unicode text'
      : 'a value that can be sent to the host';
    return (
      `invalid args \`${problem.name}\` for command \`${command}\`: invalid type: ` +
      `${problem.found}, expected ${expected}`
    );
  };
  const failure = (error) => new Error(error && error.message ? error.message : String(error));
  const invoke = (command, args) =>
    new Promise((resolve, reject) => {
      const name = String(command);
      const record = args === undefined ? {} : args;
      const { copy, problem } = copyForHost(record);
      if (problem) throw new Error(argumentError(name, problem));
      const message = !isBytes(copy)
        ? { command: name, args: copy, token }
        : {
            command: name,
            token,
            bytes: Array.from(
              ArrayBuffer.isView(copy)
                ? new Uint8Array(copy.buffer, copy.byteOffset, copy.byteLength)
                : new Uint8Array(copy),
            ),
          };
      post(message).then(
        (reply) => {
          if (reply && reply.ok === true) resolve(reply.value);
          else
            reject(
              new Error(
                reply && typeof reply.error === 'string' ? reply.error : 'the host sent no answer',
              ),
            );
        },
        (error) => reject(failure(error)),
      );
    });
  Object.defineProperty(window, '__NORVANE_BRIDGE__', {
    value: Object.freeze({ invoke }),
    writable: false,
    configurable: false,
  });
}
