#pragma once

#include <map>
#include <string>
#include <vector>

#include "cocoa/CCObject.h"

class CCAsynImageLoader;

namespace engine {
class CCTexture2D;
}

namespace asyn_loader {

// Keeps, per image name, the image loaders waiting for it, asks the background loader for the
// image and hands the texture to every loader waiting. Loaders are not owned: a loader takes
// itself out when it goes.
class CCTextureAsynLoaderDelegate : public engine::CCObject {
public:
    static CCTextureAsynLoaderDelegate* sharedTextureAsynLoaderDelegate();

    void loadTexture(const std::string& name, CCAsynImageLoader* loader);
    void onTextureLoaded(engine::CCObject* texture, const char* name);
    void dispatchTexture(const std::string& name, engine::CCTexture2D* texture);
    void removeLoader(CCAsynImageLoader* loader);

private:
    CCTextureAsynLoaderDelegate() = default;
    static void destroy();

    std::map<std::string, std::vector<CCAsynImageLoader*>> m_waiting;
    // The loaders being served right now; a loader that goes during the delivery is cleared here.
    std::vector<CCAsynImageLoader*>* m_pServing = nullptr;
};

}  // namespace asyn_loader
