#include "tools/CCBLoading.h"

#include "CCBReader/CCBAnimationManager.h"
#include "CCBReader/CCBReader.h"
#include "CCBReader/CCNodeLoaderLibrary.h"
#include "tools/CCCustomLoaderRegistry.h"
#include "tools/CCCustomUtils.h"

using namespace engine;
using namespace engine::extension;

namespace {

void registerExtra(CCNodeLoaderLibrary* library, const char* className, CCNodeLoader* loader) {
    if (className && loader) {
        library->registerCCNodeLoader(className, loader);
    }
}

}  // namespace

CCNode* createNodeFromCCBI(const char* file, CCObject* owner, CCBAnimationManager** animationManager,
                           const char* className1, CCNodeLoader* loader1, const char* className2,
                           CCNodeLoader* loader2) {
    CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
    registerCustomNodeLoaders(library);
    registerExtra(library, className1, loader1);
    registerExtra(library, className2, loader2);

    CCBReader* reader = new CCBReader(library);
    if (animationManager) {
        CC_SAFE_RELEASE_NULL(*animationManager);
    }
    CCNode* root = reader->readNodeGraphFromFile(file, owner);
    if (animationManager) {
        *animationManager = reader->getAnimationManager();
        CC_SAFE_RETAIN(*animationManager);
    }
    CCCustomUtils::sharedCustomUtils()->trackPlists(*reader->getLoadedSpriteSheet());
    reader->release();
    return root;
}

void registerCustomNodeLoaders(CCNodeLoaderLibrary* library) {
    CCCustomLoaderRegistry::sharedRegistry()->registerLoaders(library);
}

float getScreenFitScale() { return CCCustomUtils::getScreenFitScale(); }
