// What the page does besides showing the picture and taking input, in the
// page's later script, which comes once the first picture is drawn: what is
// said for assistive technology with each picture that waits, the gear
// table as a table (and printed as a chart), the enlarged view, the
// picture and table to take along, the setups' buttons, the page's notices, keeping the site for offline use.
import { GearChart } from "./gear-chart.js";
import { Magnifier } from "./magnifier.js";
import { Narrator } from "./narration.js";
import { Notices } from "./notices.js";
import { keepForOffline } from "./offline-use.js";
import { wireSetupsButtons } from "./setups-buttons.js";
import { laterLines } from "./later-texts.js";
import { showTitles } from "./page-texts.js";
import { wireTakeAlong } from "./take-along.js";

// Makes and wires those features on `document`. `page` gives what they take
// from the page: current() the run's { screen, csv } (each null before there
// is one), setups (the SetupsStorage), check() the run's reading of a
// setups file (null while there is no run), said(kind, details) shows a
// notice, loaded() follows a setups file that was kept, language() the
// program's language. Puts the buttons' titles into the page in that
// language. Returns the narrator, the chart and the magnifier, which the
// page's runs feed, the notices, keepForOffline(), which asks for the site
// to be kept for offline use, and showTitles(language), which the page
// calls as its language changes.
export function laterFeatures(document, page) {
  const canvas = document.getElementById("screen");
  wireTakeAlong(document, page.current, (error) => page.said("notSaved", error.message ?? String(error)));
  wireSetupsButtons(document, page.setups, { check: page.check, said: page.said, loaded: page.loaded });
  const notices = new Notices(document.getElementById("notices"), page.language());
  const titlesIn = (language) => showTitles(document, laterLines(language).titles);
  titlesIn(page.language());
  return {
    notices,
    showTitles: titlesIn,
    keepForOffline: () => keepForOffline((kind, details) => notices.show(kind, details)),
    narrator: new Narrator(),
    chart: new GearChart(document),
    magnifier: new Magnifier(canvas, document.getElementById("stage"), document.querySelector('[data-action="enlarge"]')),
  };
}
