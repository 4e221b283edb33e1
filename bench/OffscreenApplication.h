#pragma once
// Benchmarks of visual libraries draw off screen: the window system in its offscreen mode, the
// program folder set to the build's dist/ so plug-ins and text libraries load from there, and the
// application object started.

namespace orvbench {

void StartOffscreenApplication();

}  // namespace orvbench
