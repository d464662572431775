#pragma once

#include <map>
#include <string>

#include "cocoa/CCObject.h"

namespace engine {
class CCArray;
class CCNode;
class CCSprite;
class CCTexture2D;
}  // namespace engine

// Puts images on sprites without stalling the frame: a cached image is applied at once, others
// are read on the background loader and applied when their texture arrives. Pages, dialogs and
// cells embed one; destroying it withdraws its requests and lets go of its sprites.
class CCAsynImageLoader : public engine::CCObject {
public:
    // Told with the (".mine"-completed) image name and its texture.
    typedef void (engine::CCObject::*SEL_ImageLoaded)(const char* name, engine::CCObject* texture);

    // One pending request: the sprite is retained while it waits, the target is not.
    class asyn_load_data_t : public engine::CCObject {
    public:
        static asyn_load_data_t* create(engine::CCSprite* sprite, engine::CCObject* target, SEL_ImageLoaded selector,
                                        bool hideUntilLoaded);
        ~asyn_load_data_t() override;

        engine::CCSprite* m_pSprite = nullptr;
        engine::CCObject* m_pTarget = nullptr;
        SEL_ImageLoaded m_pfnSelector = nullptr;
        bool m_bHideUntilLoaded = false;
    };

    CCAsynImageLoader() = default;
    ~CCAsynImageLoader() override;
    CCAsynImageLoader(const CCAsynImageLoader&) = delete;
    CCAsynImageLoader& operator=(const CCAsynImageLoader&) = delete;

    void loadImage(const std::string& name, engine::CCSprite* sprite, bool hideUntilLoaded, engine::CCObject* target,
                   SEL_ImageLoaded selector);
    void loadImage(const std::string& name, engine::CCSprite* sprite, engine::CCObject* target,
                   SEL_ImageLoaded selector);
    // A texture without a sprite, to preload it.
    virtual void loadTexture(const std::string& name, engine::CCObject* target, SEL_ImageLoaded selector);
    virtual void onTextureLoaded(const std::string& name, engine::CCTexture2D* texture);
    virtual void requestTexture(const std::string& name);
    // Withdraws this loader from every waiting list; its own pending records stay.
    virtual void cancelAll();
    void cancelLoadImage(engine::CCNode* node);

    // a.png becomes a.png.mine; names with ".mine" or without ".png"/".jpg" stay as they are.
    static std::string mineImageName(const std::string& name);

private:
    engine::CCArray* listFor(const std::string& name);
    void dropList(const std::string& name);

    std::map<std::string, engine::CCArray*> m_pending;
};

// The loader the loading scene, the wait page and the selected-hero animation embed.
class CCAsynLargeImageLoader : public CCAsynImageLoader {};
