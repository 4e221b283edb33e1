/*
 * Routes pumping through one function pointer shared by the whole program.
 */
#include "platform/MessagePump.h"

namespace platform {

namespace {
MessagePump installed = nullptr;
}

// Replaces any earlier pump; null turns pumping off again.
void SetMessagePump(MessagePump pump) { installed = pump; }

void PumpMessages() {
  if (installed) installed();
}

}  // namespace platform
