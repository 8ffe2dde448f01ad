#include "input/token_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace untersetzung {
namespace {

// Each token's input, or nothing where the reader refuses it, read in a row
// the way the web page reads its session: past refused tokens.
std::vector<std::optional<InputEvent>> ReadInARow(const std::vector<std::string>& tokens) {
  TokenReader reader;
  std::vector<std::optional<InputEvent>> read;
  for (const std::string& token : tokens) {
    const auto event = reader.Read(token);
    read.push_back(std::holds_alternative<InputEvent>(event) ? std::optional(std::get<InputEvent>(event)) : std::nullopt);
  }
  return read;
}

TEST(TokenReader, RefusedTokensCountAsNotRead) {
  const auto click = InputEvent::ClickAt({1, 1});
  const auto zero = InputEvent::OfCode(0);
  // The click after "Foo" still follows the lone 0, and is refused too; one
  // after the 5 is taken.
  EXPECT_EQ(ReadInARow({"#0", "Foo", "Click:1,1", "5", "Click:1,1"}),
            (std::vector<std::optional<InputEvent>>{zero, std::nullopt, std::nullopt, InputEvent::OfCode('5'), click}));
  // A lone 0 after a refused click is again one that no click may follow.
  EXPECT_EQ(ReadInARow({"#0", "Click:1,1", "#0", "Click:0001,01"}),
            (std::vector<std::optional<InputEvent>>{zero, std::nullopt, zero, std::nullopt}));
}

TEST(TokenReader, SaysWhyATokenIsNoInput) {
  using Read = std::variant<InputEvent, TokenFault>;
  TokenReader reader;
  EXPECT_EQ(reader.Read("Click:150,104\xF0\x9F\x98\x80"), Read(TokenFault::UnknownKey));
  EXPECT_EQ(reader.Read("\xF0\x9F\x98\x80"), Read(TokenFault::UnknownKey));
  EXPECT_EQ(reader.Read("Click:0150,0104"), Read(InputEvent::ClickAt({150, 104})));
  EXPECT_EQ(reader.Read("#0"), Read(InputEvent::OfCode(0)));
  EXPECT_EQ(reader.Read("Click:5,6"), Read(TokenFault::ClickAfterZero));
}

}  // namespace
}  // namespace untersetzung
