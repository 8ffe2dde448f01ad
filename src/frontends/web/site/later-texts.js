// The lines of the page's later script, in the program's languages: what
// the page adds to the program's words in the live region, and the gear
// table's words as a table and printed as a chart.
const laterLinesByLanguage = {
  en: {
    fieldOpened: (name, digits) => `${name ? `${name}: ` : ""}${digits}, digits, then Enter`,
    fieldEmpty: "empty",
    chartCaption: "Gear ratios: pinions across, spur gears down",
    chartCorner: "Spur \\ pinion",
    marks: { new: "new ratio", old: "old ratio" },
    twoSpeedMarks: { new: "new 2nd gear", old: "old 2nd gear", first: "1st gear" },
    printed: (date) => `Printed ${date}`,
  },
  de: {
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
