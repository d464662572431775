#pragma once

#include "GLES/EAGLContext.h"

namespace testsupport {

// A GL context current on the test thread with a small colour framebuffer bound. It lives for
// the whole test run: the driver keeps allocations until the process ends.
EAGLContext* currentGLContext();

}  // namespace testsupport
