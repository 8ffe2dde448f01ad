// One of the page's notices over the top of the picture: a line of its kind
// (for the stylesheet and tests) with a close button, in `list`. Closing it
// takes it away and calls `closed`. The page's script makes the one notice
// it shows itself with it, the notices of the later script the rest.
export function noticeLine(list, kind, closed) {
  const line = document.createElement("p");
  line.className = "notice";
  line.dataset.kind = kind;
  const close = document.createElement("button");
  close.type = "button";
  close.textContent = "×";
  close.addEventListener("click", () => {
    line.remove();
    closed();
  });
  line.append(document.createElement("span"), close);
  list.append(line);
  return line;
}

// Puts `text` and the close button's name `closeLabel` into a line.
export function sayNotice(line, text, closeLabel) {
  line.firstChild.textContent = text;
  line.lastChild.setAttribute("aria-label", closeLabel);
}
