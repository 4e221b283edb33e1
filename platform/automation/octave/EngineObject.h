#pragma once
// The engine object of "Matlab.Autoserver.Single": Execute, PutWorkspaceData,
// GetWorkspaceData, PutFullMatrix, GetFullMatrix, Quit and the properties Visible and Timeout,
// served by one Octave process of its own.

#include <memory>

#include "platform/automation/Variant.h"

namespace octaveserver {

class OctaveProcess;

// A new engine with its own Octave process; raises EOleException when Octave cannot start.
automation::Variant MakeEngine();
// True while the engine object behind the variant still has its process.
bool EngineIsRunning(const automation::Variant& engine);

}  // namespace octaveserver
