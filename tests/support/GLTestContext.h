#pragma once

#include "GLES/EAGLContext.h"

namespace testsupport {

// A GL context current on the test thread with a small colour framebuffer bound. It lives for
// the whole test run: the driver keeps allocations until the process ends.
EAGLContext* currentGLContext();

// Makes the context current for the engine: what the engine cached of the context current until
// now (its GL state, its programs, its textures and the sprite frames on them) is dropped, so that
// it is made anew in this one.
void useGLContext(EAGLContext* context);

}  // namespace testsupport
