// The setups' nine memories between visits: the setups file's very text in
// the browser's storage, which the program reads as the run starts and again
// before each keep, and writes whole on each keep (its reading and checks
// are the program's, never the page's). The buttons (setups-buttons.js)
// take the text along as setups.json and load such a file into the
// storage, checked first by the program exactly as the window checks its
// setups.json.
//
// The browser gives no lock across its tabs: the program reads the text
// again and writes it within one call, so that a keep in another tab a
// moment before is kept as well; two keeps at the very same moment in tabs
// that the browser runs apart may still lose one.

// The text's place for the page at its address (index.html and its folder
// are the same page).
export function setupsKeyOf(location) {
  return `untersetzung setups ${location.pathname.replace(/[^/]*$/, "")}`;
}

export class SetupsStorage {
  #browser;
  #key;
  #loading = null;  // a file's text while the program checks it

  // `browser` is the window, or what it has of location and localStorage.
  constructor(browser) {
    this.#browser = browser;
    this.#key = setupsKeyOf(browser.location);
  }

  // What the program reads: 0 the stored text, 1 the file being loaded;
  // null for none (nothing stored, or the storage switched off).
  text(which) {
    if (which === 1) return this.#loading;
    try {
      return this.#browser.localStorage.getItem(this.#key);
    } catch {
      return null;
    }
  }

  // Whether the storage took the text.
  write(text) {
    try {
      this.#browser.localStorage.setItem(this.#key, text);
      return true;
    } catch {
      return false;  // full, or switched off
    }
  }

  // Keeps a file's text where `check()` (the program's reading of it) gives
  // no fault; else the fault, and the stored text stays as it is.
  load(text, check) {
    this.#loading = text;
    let fault;
    try {
      fault = check();
    } finally {
      this.#loading = null;
    }
    if (fault !== "") return fault;
    return this.write(text) ? "" : "the browser's storage did not take it";
  }
}
