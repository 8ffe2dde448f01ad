// The page's own lines around the program, in the program's languages: the
// hint, the buttons, the end panel and the names assistive technology reads
// and the notice that the later script did not arrive (what the later
// script's features say is in later-texts.js and notices.js).
// The screens' texts are the program's own and come from it, never from here.
// An element names its line in data-text (its text), data-label (its
// aria-label) or data-title (its title).
const linesByLanguage = {
  en: {
    title: "Untersetzung – gear reduction calculator",
    screen: "The calculator's screen",
    hint: "Keys: ↑ ↓ ← → move · Enter chooses · 0–9 and ⌫ edit a number · Esc on the exit line ends",
    undo: "Undo",
    undoTitle: "Undo the last input (Ctrl+Z)",
    undoLast: "Undo the last input",
    keypadToggle: "Key pad",
    extended: "Extended",
    extendedTitle: "The tire screen also with top speed and the pairing nearest a target rollout; the session is replayed in it",
    enlarge: "Enlarge",
    enlargeTitle: "The part of the screen around the highlight, enlarged; again for the whole screen",
    savePicture: "Save picture",
    savePictureShort: "PNG",
    savePictureTitle: "The screen as a PNG file, as the headless runner's --png writes it",
    csv: "Table as CSV",
    csvTitle: "The gear table as a CSV file for a spreadsheet, as the headless runner's --csv writes it",
    print: "Print",
    printShort: "Print",
    printTitle: "The gear table as a chart on one A4 page, with the settings",
    loadSetups: "Load setups",
    loadSetupsShort: "Load",
    loadSetupsTitle: "A setups file (setups.json) into the setups' memories kept in this browser, checked as the window checks its own",
    downloadSetups: "Download setups",
    downloadSetupsShort: "Save",
    downloadSetupsTitle: "The setups' memories kept in this browser as setups.json, which the window and the headless runner read",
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
    undoTitle: "Die letzte Eingabe rückgängig machen (Strg+Z)",
    undoLast: "Die letzte Eingabe rückgängig machen",
    keypadToggle: "Tastenfeld",
    extended: "Erweitert",
    extendedTitle: "Die Untersetzungsanpassung auch mit Höchstgeschwindigkeit und der Paarung, die dem Ziel-Rollout am nächsten kommt; die Sitzung wird darin wiederholt",
    enlarge: "Vergrößern",
    enlargeTitle: "Der Teil des Bildschirms um die Markierung, vergrößert; noch einmal für den ganzen Bildschirm",
    savePicture: "Bild speichern",
    savePictureShort: "PNG",
    savePictureTitle: "Der Bildschirm als PNG-Datei, wie sie --png des Headless-Runners schreibt",
    csv: "Tabelle als CSV",
    csvTitle: "Die Untersetzungstabelle als CSV-Datei für eine Tabellenkalkulation, wie sie --csv des Headless-Runners schreibt",
    print: "Drucken",
    printShort: "Druck",
    printTitle: "Die Untersetzungstabelle als Tafel auf einer A4-Seite, mit den Einstellungen",
    loadSetups: "Speicher laden",
    loadSetupsShort: "Laden",
    loadSetupsTitle: "Eine Setup-Datei (setups.json) in die Speicher dieses Browsers, geprüft wie das Fenster seine eigene prüft",
    downloadSetups: "Speicher herunterladen",
    downloadSetupsShort: "Sichern",
    downloadSetupsTitle: "Die Speicher dieses Browsers als setups.json, die das Fenster und der Headless-Runner lesen",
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

// Puts the lines of `language` into the page, and its <html lang>.
export function showPageLines(document, language) {
  const chosen = pageLines(language);
  document.documentElement.lang = language;
  document.title = chosen.title;
  for (const element of document.querySelectorAll("[data-text]")) element.textContent = chosen[element.dataset.text];
  for (const element of document.querySelectorAll("[data-label]")) element.setAttribute("aria-label", chosen[element.dataset.label]);
  for (const element of document.querySelectorAll("[data-title]")) element.title = chosen[element.dataset.title];
}
