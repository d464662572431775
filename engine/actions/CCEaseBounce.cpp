#include "actions/CCEaseBounce.h"

namespace engine {

float CCEaseBounce::bounceTime(float t) {
    const double dt = t;
    if (dt < 1 / 2.75) {
        return 7.5625f * t * t;
    }
    if (dt < 2 / 2.75) {
        t -= 0.54545456f;
        return 7.5625f * t * t + 0.75f;
    }
    if (dt < 2.5 / 2.75) {
        t -= 0.8181818f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 0.95454544f;
    return 7.5625f * t * t + 0.984375f;
}

}  // namespace engine
