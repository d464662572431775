// The engine tests' launch-view director, built into this test program too.
#include "engine/SceneTestSupport.cpp"
