#pragma once
// Benchmarks of visual libraries draw off screen: the window system in its offscreen mode, the
// program folder set to the build's dist/ so plug-ins and text libraries load from there, and the
// application object started.

namespace orvbench {

void StartOffscreenApplication();

// Handles the application's events for ms milliseconds (at least one round), as a user's session
// lets them run between two actions.
void ProcessEvents(int ms);

}  // namespace orvbench
