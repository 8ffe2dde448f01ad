#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/program_options.h"
#include "app/program_state.h"
#include "input/frontend.h"
#include "input/token_reader.h"

namespace untersetzung {

// The program in a web page: pictures go to the page's canvas, input comes
// from the page's keyboard handler, key pad and pointer as key-script tokens
// (a click as Click:X,Y), read as the headless runner reads its key scripts.
// While the program waits for input its stack is set aside until the page
// has input for it, so that a waiting page runs nothing at all; input the
// page queued before is taken without waiting, which replays a whole
// session at once.
class WebFrontend final : public Frontend {
 public:
  bool OpenDisplay() override { return true; }
  void CloseDisplay() override {}
  void Present(const Framebuffer& screen, const Palette& palette) override;
  // Tokens that the runner would refuse, such as characters that code page
  // 437 lacks, are handed back to the page, which drops them from its
  // session; the program waits (and shows its picture) after them as after
  // nothing.
  bool InputQueued() override;
  InputEvent WaitInput() override;
  void ClearConsole() override;
  void WriteConsoleLine(std::string_view cp437) override;
  // The page keeps a screen reader's live region and the screen's texts. It
  // gets them, and the table before them, with every picture that waits
  // where it says it wants them then; else they are only kept, and the page
  // asks for them (HandTable, HandNarration) while the program waits: the
  // page's first run wants none at its first wait, so that the code making
  // them is none of what that run needs.
  bool Narrates() const override { return true; }
  void Narrate(const HighlightText& highlight, const ShownTexts& texts) override;
  // The state whose table goes to the page, as the runner's --csv writes it,
  // with the settings it was built from in the language of the program's
  // options; until it is given, the page gets no table.
  void KeepTableOf(const ProgramState& state, const ProgramOptions& options) {
    table_state_ = &state;
    options_ = options;
  }
  // Hands the page the table as it stands now.
  void HandTable();
  // Hands the page the narration kept at this wait, if one was.
  void HandNarration();

 private:
  // The token of `bytes` bytes the page has queued: taken where it fits
  // into token_, which grows where it does not.
  void TakeToken(std::size_t bytes);
  // What the highlight is on and the screen's texts, to the page.
  void Say(const HighlightText& highlight, const ShownTexts& texts);

  // The picture as the canvas takes it, each word's bytes R, G, B, A; written
  // whole by every Present before the page reads it.
  static constexpr int kPixels = kScreenWidth * kScreenHeight;
  std::unique_ptr<std::uint32_t[]> pixels_{new std::uint32_t[kPixels]};
  // The 16 colours as they show, R, G, B each, beside the screen's colour
  // indices: what the page's saved picture is made of.
  std::array<std::uint8_t, 16 * 3> colours_{};
  const ProgramState* table_state_ = nullptr;
  ProgramOptions options_;
  std::string table_csv_, settings_;
  std::optional<InputEvent> next_;  // queued input already taken from the page
  TokenReader reader_;
  // The last token taken and its NUL; grown for a longer one (a click's
  // numbers may have any number of leading zeros).
  std::string token_ = std::string(16, '\0');
  // The narration of this wait while the page does not want it yet, as the
  // program hands it over: neither changes while the program waits. Dropped
  // when the wait ends.
  struct Kept {
    const HighlightText* highlight;
    const ShownTexts* texts;
  };
  std::optional<Kept> kept_;
  std::string said_, shown_;  // the last narration, as UTF-8 for the page
  std::string boxes_;         // the boxes of the texts in shown_, a line each
};

}  // namespace untersetzung
