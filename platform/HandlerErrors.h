#pragma once
// An exception that escapes an event handler must not cross the window system's event loop: the
// layer catches it and shows it as an error box, as the original platform's application object
// does. A program or a test may take such exceptions instead (the random-input tests fail on
// them).

#include <exception>
#include <functional>

namespace platform {

using THandlerExceptionEvent = std::function<void(const std::exception& E)>;

// Installs the handler that is given each exception escaping an event handler in place of the
// error box; an empty one restores the box. Returns the handler it replaces.
THandlerExceptionEvent SetHandlerExceptionEvent(THandlerExceptionEvent handler);

}  // namespace platform
