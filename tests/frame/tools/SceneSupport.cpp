// The engine tests' launch-view helper, built into this test program as well.
#include "engine/SceneTestSupport.cpp"
