// The page's own lines around the program, in the program's languages: the
// hint, the buttons, the end panel and the names assistive technology reads
// and the notice that the later script did not arrive (what the later
// script's features say, and the buttons' titles, are in later-texts.js and
// notices.js).
// The screens' texts are the program's own and come from it, never from here.
// An element names its line in data-text (its text), data-label (its
// aria-label) or data-title (its title).
const linesByLanguage = {
  en: {
    title: "Untersetzung – gear reduction calculator",
    screen: "The calculator's screen",
    hint: "Keys: ↑ ↓ ← → move · Enter chooses · 0–9 and ⌫ edit a number · Esc on the exit line ends",
    undo: "Undo",
    undoLast: "Undo the last input",
    keypadToggle: "Key pad",
    extended: "Extended",
    enlarge: "Enlarge",
    savePicture: "Save picture",
    savePictureShort: "PNG",
    csv: "Table as CSV",
    print: "Print",
    printShort: "Print",
    loadSetups: "Load setups",
    loadSetupsShort: "Load",
    downloadSetups: "Download setups",
    downloadSetupsShort: "Save",
    chartTitle: "Gear ratio table",
    keypad: "Key pad",
    up: "Up", down: "Down", left: "Left", right: "Right", backspace: "Backspace",
    point: "Decimal point",
    restart: "Start again",
    ended: "The program has ended.",
    endedWith: (code) => `The program has ended with exit code ${code}.`,
    laterMissing: (file) => `Part of the page did not arrive (${file}): until it does, nothing is said for screen ` +
      "readers, and the enlarged view, saving, printing and the setups' buttons wait for it. Check the connection " +
      "and reload the page.",
    closeNotice: "Close",
  },
  de: {
    title: "Untersetzung – Rechner für die Untersetzung",
    screen: "Der Bildschirm des Rechners",
    hint: "Tasten: ↑ ↓ ← → bewegen · Enter wählt · 0–9 und ⌫ ändern eine Zahl · Esc auf der Exit-Zeile beendet",
    undo: "Rückgängig",
    undoLast: "Die letzte Eingabe rückgängig machen",
    keypadToggle: "Tastenfeld",
    extended: "Erweitert",
    enlarge: "Vergrößern",
    savePicture: "Bild speichern",
    savePictureShort: "PNG",
    csv: "Tabelle als CSV",
    print: "Drucken",
    printShort: "Druck",
    loadSetups: "Speicher laden",
    loadSetupsShort: "Laden",
    downloadSetups: "Speicher herunterladen",
    downloadSetupsShort: "Sichern",
    chartTitle: "Untersetzungstabelle",
    keypad: "Tastenfeld",
    up: "Hoch", down: "Runter", left: "Links", right: "Rechts", backspace: "Rücktaste",
    point: "Dezimalpunkt",
    restart: "Neu starten",
    ended: "Das Programm ist beendet.",
    endedWith: (code) => `Das Programm ist mit dem Exit-Code ${code} beendet.`,
    laterMissing: (file) => `Ein Teil der Seite ist nicht angekommen (${file}): bis er kommt, wird für ` +
      "Bildschirmleser nichts gesagt, und die vergrößerte Ansicht, Speichern, Drucken und die Knöpfe der Setups " +
      "warten darauf. Die Verbindung prüfen und die Seite neu laden.",
    closeNotice: "Schließen",
  },
};

// The lines of `language` (one of the program's), English for any other.
export function pageLines(language) {
  return linesByLanguage[language] ?? linesByLanguage.en;
}

// Puts the lines of `language` into the page, and its <html lang>. Of the
// titles only the hint's is among them.
export function showPageLines(document, language) {
  const chosen = pageLines(language);
  document.documentElement.lang = language;
  document.title = chosen.title;
  for (const element of document.querySelectorAll("[data-text]")) element.textContent = chosen[element.dataset.text];
  for (const element of document.querySelectorAll("[data-label]")) element.setAttribute("aria-label", chosen[element.dataset.label]);
  showTitles(document, chosen);
}

// Each element's title (named by its data-title) that `lines` hold.
export function showTitles(document, lines) {
  for (const element of document.querySelectorAll("[data-title]")) {
    const title = lines[element.dataset.title];
    if (title !== undefined) element.title = title;
  }
}
