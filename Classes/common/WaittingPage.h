#pragma once

#include <cstddef>

#include "DialogLayer.h"
#include "Notification.h"

class CCAsynLargeImageLoader;
class WaittingDelegate;

namespace engine {
class CCArray;
class CCObject;
class CCString;
}  // namespace engine

// The wait page: loads a list of images into the texture cache behind the waiting animation and,
// when the last one is there, posts the notification it was handed (usually the one that opens
// the next scene, which then finds its images loaded).
class WaittingPage : public DialogLayer {
public:
    static constexpr int kZOrder = 1000;
    static constexpr int kTag = 1000;

    // Created on first use and kept; null when it cannot be initialised.
    static WaittingPage* getInstance();
    // Goes with the director whose textures it holds, with the loads still out and the
    // notification it would post: a client started after it makes its own.
    static void destroyInstance();

    void addImageFile(engine::CCString* name);
    // Shows the page and preloads the list; posts notification id with the data and the objects
    // once every image is loaded, before returning when all of them are cached already.
    void startLoading(int id, void* data, engine::CCObject* object1, engine::CCObject* object2);
    // The same for an id of the table, its payload refused at compile time when the table gives
    // the id another.
    template <int Id, class Data = std::nullptr_t, class First = std::nullptr_t, class Second = std::nullptr_t>
    void startLoading(Data data = nullptr, First object1 = nullptr, Second object2 = nullptr) {
        Notification::check<Id, Data, First, Second>();
        startLoading(Id, data, object1, object2);
    }
    void setDelegate(WaittingDelegate* delegate) { m_pDelegate = delegate; }
    void clearDelegate() { m_pDelegate = nullptr; }

    bool init() override;
    void onImageLoaded(const char* name, engine::CCObject* texture);

    unsigned getImageCount() const;

private:
    WaittingPage() = default;
    ~WaittingPage() override;

    void show();
    void finish();

    engine::CCArray* m_pImageFiles = nullptr;
    unsigned m_nLoadedCount = 0;
    int m_nNotificationId = -1;
    void* m_pData = nullptr;
    engine::CCObject* m_pObject1 = nullptr;
    engine::CCObject* m_pObject2 = nullptr;
    WaittingDelegate* m_pDelegate = nullptr;
    CCAsynLargeImageLoader* m_pLoader = nullptr;
    engine::extension::CCBAnimationManager* m_pAnimationManager = nullptr;
};
