// What the page gives assistive technology, and the gear table: the live
// region's words, the screen's texts, the chart and whether the picture is
// enlarged.
export const assistive = (on) => on.evaluate(() => ({
  spoken: document.getElementById("spoken").textContent,
  screenText: document.getElementById("screen-text").innerHTML,
  chart: document.getElementById("chart").outerHTML.replace(/<p id="chart-date">[^<]*<\/p>/, ""),
  enlarge: document.querySelector('[data-action="enlarge"]').getAttribute("aria-pressed"),
}));
