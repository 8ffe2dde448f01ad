#pragma once

// The programs' messages, in two catalogues: message_texts.h, what every
// program says, the web page too, and native_message_texts.h, what only the
// window program and the headless runner say. MessageText() and Said() take
// an id of either.
#include "text/message_catalogue.h"
#include "text/message_texts.h"
#include "text/native_message_texts.h"
