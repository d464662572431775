#include "CCEngineVersion.h"

namespace engine {

const char* engineVersion() { return "2.1.5"; }

}  // namespace engine
