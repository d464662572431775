#ifndef ENGINE_ACTIONS_CCEASEBOUNCE_H
#define ENGINE_ACTIONS_CCEASEBOUNCE_H

#include "actions/CCActionEase.h"

namespace engine {

// An ease along a curve of decaying bounces.
class CCEaseBounce : public CCActionEase {
public:
    float bounceTime(float t);
};

}  // namespace engine

#endif
