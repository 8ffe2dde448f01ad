// The key pad for touch screens: each button sends the key-script token in
// its data-key, once when pressed and, for the buttons marked data-repeat,
// again and again while held, as a held key repeats.
const repeatDelayMs = 400;
const repeatIntervalMs = 80;

export function wireKeypad(pad, send) {
  pad.addEventListener("contextmenu", (event) => event.preventDefault());
  for (const button of pad.querySelectorAll("button[data-key]")) {
    const token = button.dataset.key;
    let timer = null;
    const stop = () => {
      clearTimeout(timer);
      timer = null;
    };
    const repeatAfter = (delay) => {
      timer = setTimeout(() => {
        send(token);
        repeatAfter(repeatIntervalMs);
      }, delay);
    };
    button.addEventListener("pointerdown", (event) => {
      if (event.button !== 0) return;
      // The press must neither take the focus nor select text.
      event.preventDefault();
      stop();
      send(token);
      if ("repeat" in button.dataset) repeatAfter(repeatDelayMs);
    });
    for (const type of ["pointerup", "pointercancel", "pointerleave"]) button.addEventListener(type, stop);
    // A click with no pointer behind it, as from a screen reader.
    button.addEventListener("click", (event) => {
      if (event.detail === 0) send(token);
    });
  }
}
