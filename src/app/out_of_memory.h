#pragma once

#include "text/language.h"

namespace untersetzung {

// From here on, an allocation that fails ends the program at once: `cleanup`
// runs (it must not allocate), one line "PROGRAM: out of memory" goes to
// standard error (in English until SayOutOfMemoryIn says otherwise) and the
// exit status is `status`. Throwing std::bad_alloc
// would not do: with memory that short the exception itself may not be
// allocated, and the program would abort.
void EndProgramWhenOutOfMemory(const char* program, int status, void (*cleanup)() = nullptr);

// That line in `language`, once the program knows the language of its
// messages; the text is the catalogue's, so saying it allocates nothing.
void SayOutOfMemoryIn(Language language);

}  // namespace untersetzung
