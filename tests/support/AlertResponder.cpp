/*
 * Answers alert boxes from a first-in, first-out queue and records each request before looking for
 * its answer, so an unexpected box is recorded too.
 */
#include "tests/support/AlertResponder.h"

#include <gtest/gtest.h>

namespace testsupport {

int AlertResponder::Show(const platform::AlertRequest& request) {
  shown_.push_back(request);
  if (answers_.empty()) {
    ADD_FAILURE() << "unexpected dialog \"" << request.caption << "\": " << request.text;
    // The failure does not stop the test, so the caller still needs a result.
    return request.buttons.at(request.defaultButton).result;
  }
  int answer = answers_.front();
  answers_.pop_front();
  return answer;
}

void AlertResponder::Expect(int result) { answers_.push_back(result); }

void AlertResponder::Clear() {
  answers_.clear();
  shown_.clear();
}

AlertResponder& Alerts() {
  static AlertResponder responder;
  return responder;
}

}  // namespace testsupport
