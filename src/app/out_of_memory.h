#pragma once

namespace untersetzung {

// From here on, an allocation that fails ends the program at once: `cleanup`
// runs (it must not allocate), one line "PROGRAM: out of memory" goes to
// standard error and the exit status is `status`. Throwing std::bad_alloc
// would not do: with memory that short the exception itself may not be
// allocated, and the program would abort.
void EndProgramWhenOutOfMemory(const char* program, int status, void (*cleanup)() = nullptr);

}  // namespace untersetzung
