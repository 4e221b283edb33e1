#pragma once
// Letting the user-interface thread process its pending window messages during long work.
// The desktop program installs its event loop's pump; without one (tests of non-visual code,
// the command line) pumping does nothing.

namespace platform {

using MessagePump = void (*)();
void SetMessagePump(MessagePump pump);
// Processes the pending messages once.
void PumpMessages();

}  // namespace platform
