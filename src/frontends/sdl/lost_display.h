#pragma once

namespace untersetzung {

// The exit status when the display is lost while the window is open.
inline constexpr int kLostDisplayStatus = 3;

// From here on, an X connection that fails, which Xlib would end with a
// sentence of its own and status 1, ends the program with one line of its
// own: while the display is being opened, "untersetzung: cannot open the
// display ':1': REASON" and status 1, as any display that cannot be opened;
// once the window is open (SetWindowOpen), "untersetzung: lost the display
// ':1': the X server closed the connection" and kLostDisplayStatus. A
// request the server refuses once the window is open (the window destroyed
// by another program) ends it the same way: "untersetzung: lost the window
// on the display ':1': the X server refused a request: REASON".
void EndWhenTheXConnectionFails();
void SetWindowOpen(bool open);

}  // namespace untersetzung
