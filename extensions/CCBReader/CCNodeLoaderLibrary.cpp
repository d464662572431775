#include "CCBReader/CCNodeLoaderLibrary.h"

#include "CCBReader/CCBFileLoader.h"
#include "CCBReader/CCControlButtonLoader.h"
#include "CCBReader/CCLabelBMFontLoader.h"
#include "CCBReader/CCLabelTTFLoader.h"
#include "CCBReader/CCLayerColorLoader.h"
#include "CCBReader/CCLayerGradientLoader.h"
#include "CCBReader/CCLayerLoader.h"
#include "CCBReader/CCMenuItemImageLoader.h"
#include "CCBReader/CCMenuLoader.h"
#include "CCBReader/CCNodeLoader.h"
#include "CCBReader/CCParticleSystemQuadLoader.h"
#include "CCBReader/CCScale9SpriteLoader.h"
#include "CCBReader/CCScrollViewLoader.h"
#include "CCBReader/CCSpriteLoader.h"

namespace engine {
namespace extension {

CCNodeLoaderLibrary::~CCNodeLoaderLibrary() { purge(true); }

CCNodeLoaderLibrary* CCNodeLoaderLibrary::library() {
    CCNodeLoaderLibrary* ret = new CCNodeLoaderLibrary();
    ret->autorelease();
    return ret;
}

CCNodeLoaderLibrary* CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary() {
    CCNodeLoaderLibrary* ret = library();
    ret->registerDefaultCCNodeLoaders();
    return ret;
}

void CCNodeLoaderLibrary::registerDefaultCCNodeLoaders() {
    registerCCNodeLoader("CCNode", CCNodeLoader::loader());
    registerCCNodeLoader("CCLayer", CCLayerLoader::loader());
    registerCCNodeLoader("CCLayerColor", CCLayerColorLoader::loader());
    registerCCNodeLoader("CCLayerGradient", CCLayerGradientLoader::loader());
    registerCCNodeLoader("CCSprite", CCSpriteLoader::loader());
    registerCCNodeLoader("CCLabelBMFont", CCLabelBMFontLoader::loader());
    registerCCNodeLoader("CCLabelTTF", CCLabelTTFLoader::loader());
    registerCCNodeLoader("CCScale9Sprite", CCScale9SpriteLoader::loader());
    registerCCNodeLoader("CCScrollView", CCScrollViewLoader::loader());
    registerCCNodeLoader("CCBFile", CCBFileLoader::loader());
    registerCCNodeLoader("CCMenu", CCMenuLoader::loader());
    registerCCNodeLoader("CCMenuItemImage", CCMenuItemImageLoader::loader());
    registerCCNodeLoader("CCControlButton", CCControlButtonLoader::loader());
    registerCCNodeLoader("CCParticleSystemQuad", CCParticleSystemQuadLoader::loader());
}

void CCNodeLoaderLibrary::registerCCNodeLoader(const char* pClassName, CCNodeLoader* pCCNodeLoader) {
    if (mCCNodeLoaders.emplace(pClassName, pCCNodeLoader).second) {
        pCCNodeLoader->retain();
    }
}

void CCNodeLoaderLibrary::unregisterCCNodeLoader(const char* pClassName) {
    auto it = mCCNodeLoaders.find(pClassName);
    if (it != mCCNodeLoaders.end()) {
        it->second->release();
        mCCNodeLoaders.erase(it);
    }
}

CCNodeLoader* CCNodeLoaderLibrary::getCCNodeLoader(const char* pClassName) const {
    auto it = mCCNodeLoaders.find(pClassName);
    return it == mCCNodeLoaders.end() ? nullptr : it->second;
}

void CCNodeLoaderLibrary::purge(bool pDelete) {
    if (pDelete) {
        for (auto& entry : mCCNodeLoaders) {
            entry.second->release();
        }
    }
    mCCNodeLoaders.clear();
}

}  // namespace extension
}  // namespace engine
