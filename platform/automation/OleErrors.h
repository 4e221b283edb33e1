#pragma once
// The errors of late-bound automation. Every failure of a server, of a member call or of a
// variant conversion reaches the caller as one of these exceptions.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace automation {

// Error codes that automation failures carry (the usual numbers of the automation protocol).
namespace codes {
constexpr std::int32_t kFail = static_cast<std::int32_t>(0x80004005);
constexpr std::int32_t kNotImplemented = static_cast<std::int32_t>(0x80004001);
constexpr std::int32_t kMemberNotFound = static_cast<std::int32_t>(0x80020003);
constexpr std::int32_t kParamNotFound = static_cast<std::int32_t>(0x80020004);
constexpr std::int32_t kTypeMismatch = static_cast<std::int32_t>(0x80020005);
constexpr std::int32_t kUnknownName = static_cast<std::int32_t>(0x80020006);
constexpr std::int32_t kBadIndex = static_cast<std::int32_t>(0x8002000B);
constexpr std::int32_t kBadParamCount = static_cast<std::int32_t>(0x8002000E);
constexpr std::int32_t kException = static_cast<std::int32_t>(0x80020009);
constexpr std::int32_t kInvalidClassString = static_cast<std::int32_t>(0x800401F3);
constexpr std::int32_t kClassNotRegistered = static_cast<std::int32_t>(0x80040154);
constexpr std::int32_t kUnavailable = static_cast<std::int32_t>(0x800401E3);  // no running object
constexpr std::int32_t kDisconnected = static_cast<std::int32_t>(0x80010108);  // server gone
constexpr std::int32_t kServerFailed = static_cast<std::int32_t>(0x80080005);  // could not start
}  // namespace codes

// Base of the automation errors.
class EOleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A failure reported by a server or by the automation layer: a code, the source (the server's
// name) and a description, which is also the exception's message.
class EOleException : public EOleError {
 public:
  EOleException(std::int32_t code, std::string source, const std::string& description);
  std::int32_t ErrorCode() const { return code_; }
  const std::string& Source() const { return source_; }

 private:
  std::int32_t code_;
  std::string source_;
};

// A variant that cannot be converted to the type asked for.
class EVariantError : public EOleError {
 public:
  using EOleError::EOleError;
};

}  // namespace automation
