// The program's input: events in the order they came, handed to the program
// one at a time. An event is { kind: "key", token } with a key-script token
// or { kind: "click", x, y } at a screen position; the program awaits
// next() while it waits, so nothing runs until an event arrives.
export class InputQueue {
  #events = [];
  #waiter = null;
  #onWaiting;

  // onWaiting(true) when the program starts to wait, onWaiting(false) when
  // an event ends the wait.
  constructor(onWaiting) {
    this.#onWaiting = onWaiting;
  }

  push(event) {
    if (this.#waiter === null) {
      this.#events.push(event);
      return;
    }
    const resolve = this.#waiter;
    this.#waiter = null;
    this.#onWaiting(false);
    resolve(event);
  }

  get queued() {
    return this.#events.length > 0;
  }

  next() {
    if (this.#events.length > 0) return Promise.resolve(this.#events.shift());
    this.#onWaiting(true);
    return new Promise((resolve) => { this.#waiter = resolve; });
  }
}
