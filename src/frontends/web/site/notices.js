// Lines the page shows over the top of the picture when it could not do
// what a user would take for granted: inputs it left out of the session
// (not input the program takes), an input the address has no room for,
// files that keep the site from being kept for use without a network, a
// picture that could not be saved, setups that could not be read, kept or
// loaded. They come with the page's later script; the page says itself that
// the later script did not arrive (page-texts.js). Each stays until it is
// closed or replaced by a newer one of its kind, and follows the program's
// language.
import { noticeLine, sayNotice } from "./notice-line.js";

const longestShown = 24;  // characters of an item before it is cut with "…"
const mostShown = 6;      // items named; the rest are counted

const noticeLinesByLanguage = {
  en: {
    dropped: (items) => `Left out of the session, as the calculator takes none of it as input: ${items}.`,
    tooLong: "The page's address holds no more of this session, so this input was not taken: undo some inputs, " +
      "or end the program and start again.",
    notKept: (files, earlier) => `This host sends files that differ from this version's own (${files}), so the ` +
      (earlier ? "browser goes on using the version it keeps when offline." : "calculator is not kept for use " +
        "without a network: it works while online."),
    notSaved: (reason) => `The picture could not be saved: ${reason}.`,
    setupsRefused: (detail) => `The setups kept in this browser cannot be read (${detail}): they stay as they are, ` +
      "the memories show empty and keeping is off for this run.",
    setupsNotWritten: (detail) => `The setup was not kept: ${detail}.`,
    setupsNotLoaded: (name, fault) => `“${name}” was not loaded (${fault}): the setups kept stay as they are.`,
    noSetups: "No setup is kept in this browser yet: keep one on the setups screen first.",
    more: (count) => `and ${count} more`,
    close: "Close",
  },
  de: {
    dropped: (items) => `Aus der Sitzung entfernt, da der Rechner nichts davon als Eingabe nimmt: ${items}.`,
    tooLong: "Die Adresse der Seite fasst nicht mehr von dieser Sitzung, darum wurde diese Eingabe nicht genommen: " +
      "einige Eingaben rückgängig machen oder das Programm beenden und neu starten.",
    notKept: (files, earlier) => `Dieser Server schickt Dateien, die von denen dieser Version abweichen (${files}), ` +
      (earlier ? "darum nimmt der Browser ohne Netz weiter die Version, die er aufbewahrt." : "darum wird der " +
        "Rechner nicht für die Nutzung ohne Netz aufbewahrt: er funktioniert mit Netz."),
    notSaved: (reason) => `Das Bild konnte nicht gespeichert werden: ${reason}.`,
    setupsRefused: (detail) => `Die in diesem Browser gespeicherten Setups sind nicht lesbar (${detail}): sie ` +
      "bleiben, wie sie sind, die Speicher zeigen leer, und Behalten ist für diesen Lauf aus.",
    setupsNotWritten: (detail) => `Das Setup wurde nicht behalten: ${detail}.`,
    setupsNotLoaded: (name, fault) => `„${name}“ wurde nicht geladen (${fault}): die gespeicherten Setups bleiben, wie sie sind.`,
    noSetups: "In diesem Browser ist noch kein Setup gespeichert: zuerst eines im Speicher-Bildschirm behalten.",
    more: (count) => `und ${count} weitere`,
    close: "Schließen",
  },
};

function noticeLinesOf(language) {
  return noticeLinesByLanguage[language] ?? noticeLinesByLanguage.en;
}

// The items quoted and joined, each cut where it is long, the last ones
// counted where there are many.
function listedItems(items, lines) {
  const quoted = items.slice(0, mostShown).map((item) => {
    const characters = [...item];
    return `“${characters.length > longestShown ? `${characters.slice(0, longestShown).join("")}…` : item}”`;
  });
  if (items.length > mostShown) quoted.push(lines.more(items.length - mostShown));
  return quoted.join(", ");
}

// What each kind of line says, from its details, in the lines of a language.
const noticeSayings = {
  dropped: (items, lines) => lines.dropped(listedItems(items, lines)),
  tooLong: (_, lines) => lines.tooLong,
  notSaved: (reason, lines) => lines.notSaved(reason),
  setups: ({ notWritten, detail }, lines) => (notWritten ? lines.setupsNotWritten(detail) : lines.setupsRefused(detail)),
  setupsNotLoaded: ({ name, fault }, lines) => lines.setupsNotLoaded(name, fault),
  noSetups: (_, lines) => lines.noSetups,
  notKept: ({ files, earlier }, lines) => lines.notKept(
    files.map(({ path, status }) => (status === null ? path : `${path}: ${status}`)).join(", "), earlier),
};

export class Notices {
  #list;
  #language;
  #shown = new Map();  // by kind: { line, details }

  // `list` holds the lines, `language` is the program's.
  constructor(list, language) {
    this.#list = list;
    this.#language = language;
  }

  // Shows the line of a kind (dropped: the items; notKept: { files, earlier }
  // with each file's { path, status }; setups: { notWritten, detail };
  // setupsNotLoaded: { name, fault }; tooLong, noSetups: nothing).
  show(kind, details = null) {
    this.#shown.get(kind)?.line.remove();
    const line = noticeLine(this.#list, kind, () => this.#shown.delete(kind));
    this.#shown.set(kind, { line, details });
    this.#say(kind);
  }

  // Takes the line of a kind away, where one is shown.
  hide(kind) {
    this.#shown.get(kind)?.line.remove();
    this.#shown.delete(kind);
  }

  follow(language) {
    this.#language = language;
    for (const kind of this.#shown.keys()) this.#say(kind);
  }

  #say(kind) {
    const { line, details } = this.#shown.get(kind);
    const lines = noticeLinesOf(this.#language);
    sayNotice(line, noticeSayings[kind](details, lines), lines.close);
  }
}
