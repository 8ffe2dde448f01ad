#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "text/language.h"
#include "text/native_message_texts.h"
#include "text/result.h"

namespace untersetzung {

// An option a program takes: its name, what its value is called in the help
// ("" for a switch, which takes none) and the message that says what it does,
// one paragraph which the help wraps.
struct CommandOption {
  std::string_view name;
  std::string_view value;
  NativeMessageId text;
};

// What becomes of an argument the program does not know.
enum class UnknownArgument { Refused, PassedOver };

// The first argument that is wrong, and how.
struct OptionFault {
  enum class Kind { Unknown, GivenTwice, NeedsValue };
  Kind kind;
  std::string argument;  // an unknown one as given, else the option's name
};

// The options as given, each at most once.
class GivenOptions {
 public:
  bool Has(std::string_view name) const;
  // The value of an option that takes one, if it was given.
  std::optional<std::string_view> Value(std::string_view name) const;
  // Of `names`, the one given first, if any.
  std::optional<std::string_view> FirstOf(std::initializer_list<std::string_view> names) const;

 private:
  friend std::variant<GivenOptions, OptionFault> GivenOptionsOf(int argc, const char* const* argv,
                                                                 std::span<const CommandOption> options,
                                                                 UnknownArgument unknown);
  struct Given {
    std::string_view name;  // the option's own, from its CommandOption
    std::string value;
  };
  std::vector<Given> given_;
};

// Reads every argument before any is acted on: an option that takes a value
// as `--name VALUE` or `--name=VALUE`, a switch as `--name`, each once; else
// the first argument that is wrong.
std::variant<GivenOptions, OptionFault> GivenOptionsOf(int argc, const char* const* argv,
                                                       std::span<const CommandOption> options,
                                                       UnknownArgument unknown);

// The same for a program that refuses what it does not know, its failure
// said in `language`: "unknown argument '-x'" (then `unknown_note`), "option
// --lang needs a value", "option --lang given twice".
Result<GivenOptions> ParseOptions(int argc, const char* const* argv, std::span<const CommandOption> options,
                                  Language language, std::string_view unknown_note = {});

// The options' part of a help: each option with its value, its text wrapped
// beside it, all texts in one column.
std::string OptionsHelp(std::span<const CommandOption> options, Language language);

// The options as a list for a sentence: "--lang de|en, --extended and --help".
std::string OptionList(std::span<const CommandOption> options, Language language);

}  // namespace untersetzung
