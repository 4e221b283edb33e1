#pragma once
// A stop the user asked for, raised where work under way is cut short (designs being evaluated):
// it ends the run as stopped, and is no failure to report.

#include "framework/Exceptions.h"

class EParadaPedida : public Exception {
 public:
  using Exception::Exception;
};
