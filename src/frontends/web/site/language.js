// The language the program starts in (its --lang) when nothing else names
// one: the first of the browser's languages that it speaks, German or English
// of any region, else English.

export const programLanguages = ["de", "en"];

export function browserLanguage(languages) {
  for (const tag of languages ?? []) {
    const language = String(tag).toLowerCase().split("-")[0];
    if (programLanguages.includes(language)) return language;
  }
  return "en";
}
