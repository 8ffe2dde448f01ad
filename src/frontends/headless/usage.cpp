#include "frontends/headless/usage.h"

#include "input/key.h"
#include "text/messages.h"

namespace untersetzung {

std::string HelpText(Language language) {
  std::string text(MessageText(NativeMessageId::RunnerHelpStart, language));
  text += "\n";
  text += OptionsHelp(kRunnerOptions, language);
  text += "\n";
  text += MessageText(NativeMessageId::RunnerHelpKeys, language);
  // The names as the key vocabulary has them, wrapped like the lines above.
  std::string line = " ";
  for (int k = 0; k < kKeyCount; ++k) {
    std::string_view name = NameOf(static_cast<Key>(k));
    if (line.size() + 1 + name.size() > 78) {
      text += line + "\n";
      line = " ";
    }
    line += " ";
    line += name;
  }
  text += line + "\n";
  text += MessageText(NativeMessageId::RunnerHelpEnd, language);
  return text;
}

}  // namespace untersetzung
