#pragma once

#include "CCDirector.h"
#include "tools/CCTextureAsynLoader.h"

namespace testsupport {

// Steps the director until the images on their way have arrived: a load still pending when a test
// ends holds its loader past the end of the program.
inline void finishImageLoads(engine::CCDirector* director, int maxFrames = 200) {
    asyn_loader::CCTextureAsynLoader* images = asyn_loader::CCTextureAsynLoader::sharedTextureAsynLoader();
    for (int i = 0; i < maxFrames && images->activeRequests() > 0; ++i) {
        images->waitForResult(2000);
        director->mainLoop();
    }
}

}  // namespace testsupport
