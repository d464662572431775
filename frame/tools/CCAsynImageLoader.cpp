#include "tools/CCAsynImageLoader.h"

#include "cocoa/CCArray.h"
#include "platform/CCFileUtils.h"
#include "sprite_nodes/CCSprite.h"
#include "textures/CCTexture2D.h"
#include "textures/CCTextureCache.h"
#include "tools/CCTextureAsynLoaderDelegate.h"

using namespace engine;
using asyn_loader::CCTextureAsynLoaderDelegate;

namespace {

typedef CCAsynImageLoader::asyn_load_data_t Record;

// The whole texture on the sprite; its anchor point stays.
void applyTexture(CCSprite* sprite, CCTexture2D* texture, bool show) {
    CCPoint anchor = sprite->getAnchorPoint();
    sprite->setTexture(texture);
    const CCSize& size = texture->getContentSize();
    sprite->setTextureRect(CCRect(0, 0, size.width, size.height));
    sprite->setAnchorPoint(anchor);
    if (show) {
        sprite->setVisible(true);
    }
}

}  // namespace

CCAsynImageLoader::asyn_load_data_t* CCAsynImageLoader::asyn_load_data_t::create(CCSprite* sprite, CCObject* target,
                                                                                 SEL_ImageLoaded selector,
                                                                                 bool hideUntilLoaded) {
    asyn_load_data_t* record = new asyn_load_data_t();
    record->m_pSprite = sprite;
    CC_SAFE_RETAIN(sprite);
    record->m_pTarget = target;
    record->m_pfnSelector = selector;
    record->m_bHideUntilLoaded = hideUntilLoaded;
    record->autorelease();
    return record;
}

CCAsynImageLoader::asyn_load_data_t::~asyn_load_data_t() { CC_SAFE_RELEASE(m_pSprite); }

CCAsynImageLoader::~CCAsynImageLoader() {
    CCAsynImageLoader::cancelAll();
    for (auto& entry : m_pending) {
        entry.second->release();
    }
}

std::string CCAsynImageLoader::mineImageName(const std::string& name) {
    bool image = name.find(".png") != std::string::npos || name.find(".jpg") != std::string::npos;
    if (image && name.find(".mine") == std::string::npos) {
        return name + ".mine";
    }
    return name;
}

CCArray* CCAsynImageLoader::listFor(const std::string& name) {
    CCArray*& list = m_pending[name];
    if (!list) {
        list = new CCArray();
    }
    return list;
}

void CCAsynImageLoader::dropList(const std::string& name) {
    auto found = m_pending.find(name);
    if (found != m_pending.end()) {
        found->second->release();
        m_pending.erase(found);
    }
}

void CCAsynImageLoader::loadImage(const std::string& name, CCSprite* sprite, CCObject* target,
                                  SEL_ImageLoaded selector) {
    loadImage(name, sprite, false, target, selector);
}

void CCAsynImageLoader::loadImage(const std::string& requested, CCSprite* sprite, bool hideUntilLoaded,
                                  CCObject* target, SEL_ImageLoaded selector) {
    if (!sprite) {
        return;
    }
    const std::string name = mineImageName(requested);
    for (auto& entry : m_pending) {
        CCArray* list = entry.second;
        for (unsigned int i = list->count(); i-- > 0;) {
            if (static_cast<Record*>(list->objectAtIndex(i))->m_pSprite != sprite) {
                continue;
            }
            if (entry.first == name) {
                return;  // already on its way
            }
            list->removeObjectAtIndex(i);
        }
    }
    if (CCTexture2D* cached = CCTextureCache::sharedTextureCache()->textureForKey(name.c_str())) {
        applyTexture(sprite, cached, hideUntilLoaded);
        if (target && selector) {
            (target->*selector)(name.c_str(), cached);
        }
        return;
    }
    requestTexture(name);
    listFor(name)->addObject(Record::create(sprite, target, selector, hideUntilLoaded));
    if (hideUntilLoaded) {
        sprite->setVisible(false);
    }
}

void CCAsynImageLoader::loadTexture(const std::string& requested, CCObject* target, SEL_ImageLoaded selector) {
    const std::string name = mineImageName(requested);
    if (CCTexture2D* cached = CCTextureCache::sharedTextureCache()->textureForKey(name.c_str())) {
        if (target && selector) {
            (target->*selector)(name.c_str(), cached);
        }
        return;
    }
    listFor(name)->addObject(Record::create(nullptr, target, selector, false));
    requestTexture(name);
}

// An image that could not be read leaves its sprites as they are and tells only the preloads, with
// no texture, so that a page counting its preloads still ends.
void CCAsynImageLoader::onTextureLoaded(const std::string& name, CCTexture2D* texture) {
    auto found = m_pending.find(name);
    if (found == m_pending.end()) {
        return;
    }
    // Taken out first: a callback may ask for more images.
    CCArray* list = found->second;
    m_pending.erase(found);
    for (unsigned int i = 0; i < list->count(); ++i) {
        Record* record = static_cast<Record*>(list->objectAtIndex(i));
        if (record->m_pSprite) {
            if (!texture) {
                continue;
            }
            applyTexture(record->m_pSprite, texture, record->m_bHideUntilLoaded);
        }
        CCObject* target = record->m_pTarget;
        SEL_ImageLoaded selector = record->m_pfnSelector;
        if (target && selector) {
            (target->*selector)(name.c_str(), texture);
        }
    }
    list->release();
}

void CCAsynImageLoader::requestTexture(const std::string& name) {
    CCTextureAsynLoaderDelegate::sharedTextureAsynLoaderDelegate()->loadTexture(name, this);
}

void CCAsynImageLoader::cancelAll() {
    CCTextureAsynLoaderDelegate::sharedTextureAsynLoaderDelegate()->removeLoader(this);
}

void CCAsynImageLoader::cancelLoadImage(CCNode* node) {
    for (auto& entry : m_pending) {
        CCArray* list = entry.second;
        for (unsigned int i = 0; i < list->count(); ++i) {
            Record* record = static_cast<Record*>(list->objectAtIndex(i));
            if (record->m_pSprite != node) {
                continue;
            }
            if (record->m_bHideUntilLoaded) {
                record->m_pSprite->setVisible(true);
            }
            list->removeObjectAtIndex(i);
            if (list->count() == 0) {
                std::string name = entry.first;
                dropList(name);
            }
            return;
        }
    }
}
