// The setups' buttons: the memories kept in the browser's storage taken
// along as setups.json, and such a file loaded into the storage.
import { download } from "./take-along.js";

// Wires [data-action="download-setups"] and [data-action="load-setups"]
// with its file input. `check()` is the current run's reading of the file
// being loaded, null while there is no run; `said(kind, details)` shows a
// line; `loaded()` follows a file that was kept.
export function wireSetupsButtons(document, setups, { check, said, loaded }) {
  const button = (action) => document.querySelector(`[data-action="${action}"]`);
  const chooser = document.getElementById("setups-file");
  button("download-setups").addEventListener("click", () => {
    const text = setups.text(0);
    if (text === null) said("noSetups");
    else download(document, new TextEncoder().encode(text), "application/json", "setups.json");
  });
  button("load-setups").addEventListener("click", () => chooser.click());
  chooser.addEventListener("change", async () => {
    const [file] = chooser.files;
    chooser.value = "";
    const reading = check();
    if (file === undefined || reading === null) return;
    const text = await file.text();
    const fault = setups.load(text, reading);
    if (fault === "") loaded();
    else said("setupsNotLoaded", { name: file.name, fault });
  });
}
