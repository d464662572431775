// The engine tests' launch-view and GL context helpers, built into this test program as well.
#include "engine/GLTestContext.cpp"
#include "engine/SceneTestSupport.cpp"
