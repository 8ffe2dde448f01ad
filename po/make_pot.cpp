// Writes the translations' template, po/untersetzung.pot, from the program's
// text table: each text under its name as msgctxt, the German text in UTF-8
// as msgid, and a note saying how long a translation may be.
#include <cstdio>
#include <string>
#include <string_view>

#include "text/cp437.h"
#include "text/screen_texts.h"
#include "text/text_fit.h"

namespace untersetzung {
namespace {

// Wraps the text in double quotes, with a backslash before each quote or backslash in it: a"b
// becomes "a\"b". Other bytes pass unchanged, which keeps UTF-8 intact, since the bytes of its
// longer sequences never equal either character. The text must hold no line break, which a PO
// string can't contain in raw form.
std::string PoQuoted(std::string_view utf8) {
  std::string quoted = "\"";
  for (char c : utf8) {
    if (c == '"' || c == '\\') quoted.push_back('\\');
    quoted.push_back(c);
  }
  return quoted + "\"";
}

// The length counts characters of the German text in its one-byte code page, so an umlaut counts
// as 1 although it takes two bytes in UTF-8.
std::string FitNote(TextId id, std::size_t length) {
  const std::string characters = std::to_string(length) + (length == 1 ? " character" : " characters");
  switch (FitOf(id)) {
    case TextFit::SameLength:
      return "Exactly " + characters + ", blanks included: its box and what follows it stay in place.";
    case TextFit::NoLonger:
      return "At most " + characters + ".";
    case TextFit::AnyLength:
      return "A title in the large stroked font, centred where the German one is: any length that fits the screen.";
    case TextFit::Spoken:
      return "Not drawn: a screen reader says it. Any length.";
  }
  // Reached only by a value outside the four cases; the note is then empty.
  return {};
}

std::string Template() {
  std::string pot =
      "# The texts of untersetzung's screens, for translating.\n"
      "# Made by po/make_pot from the program's text table: build the target pot\n"
      "# to write it anew.\n"
      "#\n"
      "#, fuzzy\n"
      "msgid \"\"\n"
      "msgstr \"\"\n"
      "\"Project-Id-Version: untersetzung\\n\"\n"
      "\"Report-Msgid-Bugs-To: \\n\"\n"
      "\"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\\n\"\n"
      "\"Last-Translator: FULL NAME <EMAIL@ADDRESS>\\n\"\n"
      "\"Language-Team: LANGUAGE <LL@li.org>\\n\"\n"
      "\"Language: \\n\"\n"
      "\"MIME-Version: 1.0\\n\"\n"
      "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
      "\"Content-Transfer-Encoding: 8bit\\n\"\n";
  // The index serves as the TextId too, so the names and the German texts must stand in the order
  // of that enumeration.
  for (std::size_t i = 0; i < kTextCount; ++i) {
    const auto id = static_cast<TextId>(i);
    // The size is taken before the conversion to UTF-8, which would lengthen it.
    pot += "\n#. " + FitNote(id, kGermanTexts[i].size()) + "\n";
    pot += "msgctxt " + PoQuoted(kTextNames[i]) + "\n";
    pot += "msgid " + PoQuoted(Cp437ToUtf8(kGermanTexts[i])) + "\n";
    pot += "msgstr \"\"\n";
  }
  return pot;
}

}  // namespace
}  // namespace untersetzung

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_pot FILE\n", stderr);
    return 2;
  }
  const std::string pot = untersetzung::Template();
  // Binary mode keeps the line ends as written on platforms that would otherwise translate them.
  std::FILE* out = std::fopen(argv[1], "wb");
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  const bool written = std::fwrite(pot.data(), 1, pot.size(), out) == pot.size();
  // The file is closed even after a short write, because fclose stands first in the condition. Its
  // own result counts as well: buffered bytes may fail to reach the disk only then.
  if (std::fclose(out) != 0 || !written) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
