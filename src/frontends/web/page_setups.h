#pragma once

#include <optional>
#include <variant>

#include "app/setup.h"
#include "app/setup_file_error.h"
#include "app/setups_store.h"
#include "text/language.h"

namespace untersetzung {

// The texts of a setups file the page holds: the one kept in the browser's
// storage, and a file the user is loading into it.
enum class PageSetupsText { Stored = 0, Loaded = 1 };

// The memories in one of those texts, checked as the setups file is, a
// fault said in `language`; no stored text gives nine empty memories.
std::variant<SetupMemories, SetupFileError> ReadPageSetups(PageSetupsText which, Language language);

// The memories in the browser's storage, which the page reads and writes.
// The browser gives no lock across its tabs: a keep reads the text again and
// writes it within one call of the page, so that a keep in another tab
// since is kept too.
class PageSetupsStore final : public SetupsStore {
 public:
  // Its faults in the page's `language`.
  explicit PageSetupsStore(Language language) : language_(language) {}

  std::variant<SetupMemories, SetupFileError> Read() const override;
  // Where the browser's storage has no text.
  bool HoldsNothing() const override;
  std::variant<SetupMemories, SetupFileError> Keep(std::size_t index,
                                                   const std::optional<Setup>& setup) const override;
  // As a line over the page's picture, in the page's words.
  void Report(const SetupFileError& error) const override;

 private:
  Language language_;
};

}  // namespace untersetzung
