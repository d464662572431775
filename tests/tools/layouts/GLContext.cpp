// The engine tests' shared GL context helper, built into this test program too.
#include "engine/GLTestContext.cpp"
