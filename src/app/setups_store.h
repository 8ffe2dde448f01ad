#pragma once

#include <cstddef>
#include <optional>
#include <variant>

#include "app/setup.h"
#include "app/setup_file_error.h"

namespace untersetzung {

// Where the nine memories are kept between runs: a file for the window and
// the runner, the browser's storage for the web page. Every store is read
// with the same checks (SetupsFromJson), and a store it cannot read is never
// written.
class SetupsStore {
 public:
  virtual ~SetupsStore() = default;

  virtual std::variant<SetupMemories, SetupFileError> Read() const = 0;
  // True where the store surely holds nothing, which reads as nine empty
  // memories; false where it cannot tell without reading.
  virtual bool HoldsNothing() const { return false; }

  // Memory `index` (0 to 8) set to `setup`, or emptied, after reading the
  // store again; the memories as the store then holds them.
  virtual std::variant<SetupMemories, SetupFileError> Keep(std::size_t index,
                                                           const std::optional<Setup>& setup) const = 0;

  // Says, where the user sees it, why the store is left alone or the setup
  // was not kept.
  virtual void Report(const SetupFileError& error) const = 0;

 protected:
  SetupsStore() = default;
  SetupsStore(const SetupsStore&) = default;
  SetupsStore& operator=(const SetupsStore&) = default;
};

}  // namespace untersetzung
