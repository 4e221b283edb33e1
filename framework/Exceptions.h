#pragma once
// The errors that reach a caller, named after what went wrong.

#include <stdexcept>
#include <string>

// The base of the program's own errors.
class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A resource that the library does not carry.
class EResNotFound : public Exception {
 public:
  using Exception::Exception;
};

// A file that cannot be created.
class EFCreateError : public Exception {
 public:
  using Exception::Exception;
};

// A text that does not hold the number it should ("'abc' is not a valid integer value").
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// A file that cannot be opened or read.
class EFOpenError : public Exception {
 public:
  using Exception::Exception;
};
