#include "WaittingPage.h"

#include "CCBReader/CCBAnimationManager.h"
#include "NotificationManager.h"
#include "SceneManager.h"
#include "WaittingDelegate.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCString.h"
#include "platform/CCLog.h"
#include "tools/CCAsynImageLoader.h"

using namespace engine;

namespace {

const char* const kLayout = "ui_ccb/waitting.ccbi";
const ccColor3B kBlack = {0, 0, 0};
const GLubyte kShadeOpacity = 50;

WaittingPage* g_instance = nullptr;

}  // namespace

WaittingPage* WaittingPage::getInstance() {
    if (!g_instance) {
        WaittingPage* page = new WaittingPage();
        if (!page->init()) {
            page->release();
            return nullptr;
        }
        g_instance = page;
    }
    return g_instance;
}

void WaittingPage::destroyInstance() {
    if (!g_instance) return;
    g_instance->removeFromParentAndCleanup(true);
    CC_SAFE_RELEASE_NULL(g_instance);
}

WaittingPage::~WaittingPage() {
    CC_SAFE_RELEASE(m_pImageFiles);
    CC_SAFE_RELEASE(m_pObject1);
    CC_SAFE_RELEASE(m_pObject2);
    CC_SAFE_RELEASE(m_pLoader);
    CC_SAFE_RELEASE(m_pAnimationManager);
}

bool WaittingPage::init() {
    if (!DialogLayer::init()) return false;
    setColor(kBlack);
    setOpacity(kShadeOpacity);
    CCNode* root = loadCCBIWithAnimationManager(kLayout, true, &m_pAnimationManager);
    if (!root) {
        CCLogError("WaittingPage: %s cannot be read", kLayout);
        return false;
    }
    addChild(root);
    m_pImageFiles = new CCArray();
    m_pLoader = new CCAsynLargeImageLoader();
    return true;
}

void WaittingPage::addImageFile(CCString* name) {
    if (name) m_pImageFiles->addObject(name);
}

unsigned WaittingPage::getImageCount() const { return m_pImageFiles->count(); }

void WaittingPage::show() {
    if (getParent()) return;
    SceneManager::getInstance()->addChild(this, kZOrder, kTag);
    if (m_pAnimationManager) m_pAnimationManager->runAnimationsForSequenceNamed("start");
}

void WaittingPage::startLoading(int id, void* data, CCObject* object1, CCObject* object2) {
    show();
    m_nLoadedCount = 0;
    m_nNotificationId = id;
    m_pData = data;
    CC_SAFE_RETAIN(object1);
    CC_SAFE_RELEASE(m_pObject1);
    m_pObject1 = object1;
    CC_SAFE_RETAIN(object2);
    CC_SAFE_RELEASE(m_pObject2);
    m_pObject2 = object2;
    // A copy: the last image may arrive (and empty the list) before the loop is over.
    CCArray* names = CCArray::createWithArray(m_pImageFiles);
    for (unsigned i = 0; i < names->count(); ++i) {
        CCString* name = static_cast<CCString*>(names->objectAtIndex(i));
        // A cached image is told at once.
        m_pLoader->loadTexture(name->getCString(), this,
                               static_cast<CCAsynImageLoader::SEL_ImageLoaded>(&WaittingPage::onImageLoaded));
    }
}

void WaittingPage::onImageLoaded(const char*, CCObject*) {
    ++m_nLoadedCount;
    if (m_nLoadedCount == m_pImageFiles->count()) finish();
}

void WaittingPage::finish() {
    retain();  // removing the page from its parent must not end it while it posts
    close();
    if (m_pDelegate) m_pDelegate->onWaittingFinished();
    CCObject* object1 = m_pObject1;
    CCObject* object2 = m_pObject2;
    const int id = m_nNotificationId;
    void* data = m_pData;
    m_pObject1 = nullptr;
    m_pObject2 = nullptr;
    m_nLoadedCount = 0;
    m_nNotificationId = -1;
    m_pData = nullptr;
    m_pImageFiles->removeAllObjects();
    NotificationManager::getInstance()->postNotification(id, data, object1, object2);
    CC_SAFE_RELEASE(object1);
    CC_SAFE_RELEASE(object2);
    release();
}
