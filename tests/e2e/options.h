#pragma once
// What the command line of e2e_tests chose for every test of the run.
#include "quiz_session.h"

namespace e2e {

WindowManager windowManagerUnderTest();

} // namespace e2e
