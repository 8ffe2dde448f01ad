// Clicks and the wheel on the screen. A click is a primary-button press of
// the mouse, or a tap of a finger (taken when the finger lifts, so that a
// finger that pans the page clicks nothing), at the screen position under
// it once the page's scale is undone; presses beside the picture are not the
// program's. Wheel notches over the screen give Up (away from the user) and
// Down (towards); with Ctrl or ⌘ held, and as a touchpad's pinch, the wheel
// zooms the page as everywhere else.
import { screenHeight, screenWidth } from "./display.js";

// The screen position at a point of the viewport, for a picture shown in
// `box` (its bounding rectangle); null beside the picture.
export function screenPointAt(box, clientX, clientY) {
  const x = Math.floor(((clientX - box.left) * screenWidth) / box.width);
  const y = Math.floor(((clientY - box.top) * screenHeight) / box.height);
  return x >= 0 && x < screenWidth && y >= 0 && y < screenHeight ? { x, y } : null;
}

// How far one wheel notch moves, by the event's deltaMode (pixels, lines,
// pages), as browsers report a notch of an ordinary mouse wheel.
const notchOf = [100, 3, 1];

// Whole notches from wheel events, the parts of one kept for the next event
// in the same direction (touchpads send many small ones).
export class WheelNotches {
  #turned = 0;

  // The whole notches this event completes: positive towards the user.
  add(deltaY, deltaMode) {
    const turn = deltaY / (notchOf[deltaMode] ?? notchOf[0]);
    if (Math.sign(turn) !== Math.sign(this.#turned)) this.#turned = 0;
    this.#turned += turn;
    const whole = Math.trunc(this.#turned) || 0;  // 0, never -0
    this.#turned -= whole;
    return whole;
  }
}

// Sends the key-script token of each click and wheel notch.
export function wirePointer(canvas, send) {
  const clickAt = (event) => {
    const point = screenPointAt(canvas.getBoundingClientRect(), event.clientX, event.clientY);
    if (point !== null) send(`Click:${point.x},${point.y}`);
  };
  let finger = null;  // the pointer id of a finger (or pen) down on the screen, until it lifts
  canvas.addEventListener("pointerdown", (event) => {
    if (!event.isPrimary || event.button !== 0) return;
    if (event.pointerType === "mouse") clickAt(event);
    else finger = event.pointerId;
  });
  canvas.addEventListener("pointerup", (event) => {
    if (event.pointerId !== finger) return;
    finger = null;
    clickAt(event);
  });
  canvas.addEventListener("pointercancel", (event) => {
    if (event.pointerId === finger) finger = null;
  });

  const notches = new WheelNotches();
  canvas.addEventListener("wheel", (event) => {
    if (event.ctrlKey || event.metaKey) return;
    event.preventDefault();
    const turned = notches.add(event.deltaY, event.deltaMode);
    for (let n = Math.abs(turned); n > 0; --n) send(turned > 0 ? "Down" : "Up");
  }, { passive: false });
}
