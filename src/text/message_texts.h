#pragma once

#include "text/message_catalogue.h"

namespace untersetzung {

// The lines every program prints besides its screens, the web page too, by
// id, in English, in UTF-8: why a setups file or the page's stored setups are
// not read or a setup not kept. Each %s takes a value (a name, a number, a
// reason) as Said() fills it in; the id's name is the key that
// po/messages/*.po translate it under. What only the window program and the
// headless runner print is in native_message_texts.h.
#define UNT_MESSAGE_TEXTS(X)                                                                                  \
  X(SetupsLargerThan, "it is larger than %s bytes")                                                           \
  X(SetupsChangedWhileRead, "it changed while being read")                                                    \
  X(SetupsStorageRefused, "the browser's storage did not take it")                                            \
  X(SetupsNotJson, "it is not JSON")                                                                          \
  X(SetupsTooDeep, "it nests deeper than %s levels")                                                          \
  X(SetupsNotObject, "it is not a JSON object")                                                               \
  X(SetupsNoVersion, "it has no whole-number \"Version\"")                                                    \
  X(SetupsOtherVersion, "its version %s is not %s")                                                           \
  X(SetupsNoMemories, "it has no \"Memories\" array")                                                         \
  X(SetupsMemoryNotObject, "a memory is not a JSON object")                                                   \
  X(SetupsMemoryTwice, "memory %s stands twice")                                                              \
  X(SetupsInMemory, "memory %s: %s")  /* %s: the memory's number, then one of the five below */               \
  X(SetupsNotWhole, "%s is missing or not a whole number")  /* %s: the field's name in the file */            \
  X(SetupsOutside, "%s %s is not from %s to %s")                                                              \
  X(SetupsNotFlag, "%s is missing or not true or false")                                                      \
  X(SetupsNotPair, "%s is missing or not a pinion and a spur")                                                \
  X(SetupsPairNotInTable, "%s %s/%s is not in its table")

UNT_MESSAGE_CATALOGUE(MessageId, UNT_MESSAGE_TEXTS);

}  // namespace untersetzung
