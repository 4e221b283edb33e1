/*
 * Builds the coded automation error; the description becomes the text that what() returns.
 */
#include "platform/automation/OleErrors.h"

namespace automation {

EOleException::EOleException(std::int32_t code, std::string source, const std::string& description)
    : EOleError(description), code_(code), source_(std::move(source)) {}

}  // namespace automation
