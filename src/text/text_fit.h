#pragma once

#include <string_view>

#include "text/screen_texts.h"

namespace untersetzung {

// How long another language's text may be, so that the screens keep their
// layout: every box, line and place a click finds stays where it is.
enum class TextFit {
  SameLength,  // a menu item's box is as wide as its caption, and padded texts keep their width: blanks included
  NoLonger,    // drawn where the German text is, and nothing is measured from it
  AnyLength,   // a title in the stroked font, centred where the German one is
  Spoken,      // not drawn: a screen reader says it
};

// By the text's name: menu items end in "Item", titles in "Title", what is
// only said begins with "Said".
constexpr TextFit FitOf(TextId id) {
  const std::string_view name = kTextNames[static_cast<std::size_t>(id)];
  const std::string_view german = kGermanTexts[static_cast<std::size_t>(id)];
  if (name.starts_with("Said")) return TextFit::Spoken;
  if (name.ends_with("Title")) return TextFit::AnyLength;
  if (name.ends_with("Item") || german.ends_with(' ')) return TextFit::SameLength;
  return TextFit::NoLonger;
}

}  // namespace untersetzung
