// The lines of the page's later script, in the program's languages: what
// the page adds to the program's words in the live region, the gear table's
// words as a table and printed as a chart, and the titles of the page's
// buttons, which a pointer shows only when it rests on one.
const laterLinesByLanguage = {
  en: {
    titles: {
      undoTitle: "Undo the last input (Ctrl+Z)",
      extendedTitle: "The tire screen also with top speed and the pairing nearest a target rollout; the session is replayed in it",
      enlargeTitle: "The part of the screen around the highlight, enlarged; again for the whole screen",
      savePictureTitle: "The screen as a PNG file, as the headless runner's --png writes it",
      csvTitle: "The gear table as a CSV file for a spreadsheet, as the headless runner's --csv writes it",
      printTitle: "The gear table as a chart on one A4 page, with the settings",
      loadSetupsTitle: "A setups file (setups.json) into the setups' memories kept in this browser, checked as the window checks its own",
      downloadSetupsTitle: "The setups' memories kept in this browser as setups.json, which the window and the headless runner read",
    },
    fieldOpened: (name, digits) => `${name ? `${name}: ` : ""}${digits}, digits, then Enter`,
    fieldEmpty: "empty",
    chartCaption: "Gear ratios: pinions across, spur gears down",
    chartCorner: "Spur \\ pinion",
    marks: { new: "new ratio", old: "old ratio" },
    twoSpeedMarks: { new: "new 2nd gear", old: "old 2nd gear", first: "1st gear" },
    printed: (date) => `Printed ${date}`,
  },
  de: {
    titles: {
      undoTitle: "Die letzte Eingabe rückgängig machen (Strg+Z)",
      extendedTitle: "Die Untersetzungsanpassung auch mit Höchstgeschwindigkeit und der Paarung, die dem Ziel-Rollout am nächsten kommt; die Sitzung wird darin wiederholt",
      enlargeTitle: "Der Teil des Bildschirms um die Markierung, vergrößert; noch einmal für den ganzen Bildschirm",
      savePictureTitle: "Der Bildschirm als PNG-Datei, wie sie --png des Headless-Runners schreibt",
      csvTitle: "Die Untersetzungstabelle als CSV-Datei für eine Tabellenkalkulation, wie sie --csv des Headless-Runners schreibt",
      printTitle: "Die Untersetzungstabelle als Tafel auf einer A4-Seite, mit den Einstellungen",
      loadSetupsTitle: "Eine Setup-Datei (setups.json) in die Speicher dieses Browsers, geprüft wie das Fenster seine eigene prüft",
      downloadSetupsTitle: "Die Speicher dieses Browsers als setups.json, die das Fenster und der Headless-Runner lesen",
    },
    fieldOpened: (name, digits) => `${name ? `${name}: ` : ""}${digits}, Ziffern, dann Enter`,
    fieldEmpty: "leer",
    chartCaption: "Untersetzungen: Ritzel nebeneinander, Hauptzahnräder untereinander",
    chartCorner: "Hauptzahnrad \\ Ritzel",
    marks: { new: "neue Untersetzung", old: "alte Untersetzung" },
    twoSpeedMarks: { new: "neuer zweiter Gang", old: "alter zweiter Gang", first: "erster Gang" },
    printed: (date) => `Gedruckt am ${date}`,
  },
};

// The lines of `language` (one of the program's), English for any other.
export function laterLines(language) {
  return laterLinesByLanguage[language] ?? laterLinesByLanguage.en;
}
