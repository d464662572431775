#ifndef ENGINE_CCENGINEVERSION_H
#define ENGINE_CCENGINEVERSION_H

namespace engine {

// "2.1.5".
const char* engineVersion();

}  // namespace engine

#endif
