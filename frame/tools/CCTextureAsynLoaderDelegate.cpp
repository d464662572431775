#include "tools/CCTextureAsynLoaderDelegate.h"

#include <algorithm>
#include <cstdlib>

#include "CCDirector.h"
#include "platform/CCImage.h"
#include "textures/CCTexture2D.h"
#include "textures/CCTextureCache.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCTextureAsynLoader.h"

using namespace engine;

namespace asyn_loader {

namespace {

CCTextureAsynLoaderDelegate* s_sharedDelegate = nullptr;

}  // namespace

CCTextureAsynLoaderDelegate* CCTextureAsynLoaderDelegate::sharedTextureAsynLoaderDelegate() {
    if (!s_sharedDelegate) {
        s_sharedDelegate = new CCTextureAsynLoaderDelegate();
        std::atexit(&CCTextureAsynLoaderDelegate::destroy);
    }
    return s_sharedDelegate;
}

void CCTextureAsynLoaderDelegate::destroy() { CC_SAFE_RELEASE_NULL(s_sharedDelegate); }

void CCTextureAsynLoaderDelegate::loadTexture(const std::string& name, CCAsynImageLoader* loader) {
    std::vector<CCAsynImageLoader*>& waiting = m_waiting[name];
    if (std::find(waiting.begin(), waiting.end(), loader) == waiting.end()) {
        waiting.push_back(loader);
    }
    CCTextureAsynLoader::sharedTextureAsynLoader()->addImageAsync(
        name.c_str(), this, static_cast<SEL_TextureLoaded>(&CCTextureAsynLoaderDelegate::onTextureLoaded),
        CCImage::kFmtUnKnown);
}

// A file that cannot be read is told with no texture, so that nobody waits for it forever.
void CCTextureAsynLoaderDelegate::onTextureLoaded(CCObject* texture, const char* name) {
    dispatchTexture(name, dynamic_cast<CCTexture2D*>(texture));
}

void CCTextureAsynLoaderDelegate::dispatchTexture(const std::string& name, CCTexture2D* texture) {
    auto found = m_waiting.find(name);
    if (found == m_waiting.end() || found->second.empty()) {
        if (found != m_waiting.end()) {
            m_waiting.erase(found);
        }
        if (texture) {
            CCDirector::sharedDirector()->purgeCachedData();
        }
        return;
    }
    std::vector<CCAsynImageLoader*> serving = std::move(found->second);
    m_waiting.erase(found);
    m_pServing = &serving;
    for (CCAsynImageLoader* loader : serving) {
        if (loader) {
            loader->onTextureLoaded(name, texture);
        }
    }
    m_pServing = nullptr;
}

void CCTextureAsynLoaderDelegate::removeLoader(CCAsynImageLoader* loader) {
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        std::vector<CCAsynImageLoader*>& waiting = it->second;
        waiting.erase(std::remove(waiting.begin(), waiting.end(), loader), waiting.end());
        it = waiting.empty() ? m_waiting.erase(it) : std::next(it);
    }
    if (m_pServing) {
        std::replace(m_pServing->begin(), m_pServing->end(), loader, static_cast<CCAsynImageLoader*>(nullptr));
    }
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
}

}  // namespace asyn_loader
