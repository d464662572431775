#include "OpenAnimationManagerPage.h"

#include "CCDirector.h"
#include "NotificationHandlers.h"
#include "ListPageSupport.h"
#include "NotificationIds.h"
#include "OpenAnimationBubblePage.h"
#include "OpenAnimationDialogPage.h"
#include "OpenAnimationMask.h"
#include "OpenAnimationPage1.h"
#include "OpenAnimationPage2.h"
#include "OpenAnimationPage4.h"
#include "OpenAnimationPage5.h"
#include "OpenAnimationPage6.h"
#include "cocoa/CCInteger.h"

using namespace engine;

namespace {

const int kWindowHeight = 250;
const int kMaskZOrder = 10;

}  // namespace

OpenAnimationManagerPage* OpenAnimationManagerPage::create() {
    return ListPageSupport::create<OpenAnimationManagerPage>();
}

OpenAnimationManagerPage::~OpenAnimationManagerPage() { CC_SAFE_RELEASE(m_pPage2); }

bool OpenAnimationManagerPage::init() {
    if (!CCLayer::init()) return false;
    const float height = CCDirector::sharedDirector()->getWinSize().height;
    if (OpenAnimationMask* mask = OpenAnimationMask::getInstance()) {
        mask->setWindow(CCPoint(0, (height - kWindowHeight) * 0.5f), kWindowHeight);
        addChild(mask, kMaskZOrder);
    }
    addPage(ListPageSupport::create<OpenAnimationPage1>(), 0, 0);
    return true;
}

void OpenAnimationManagerPage::onEnter() {
    CCLayer::onEnter();
    m_notifications.start();
    if (m_pPage2) return;
    m_pPage2 = ListPageSupport::create<OpenAnimationPage2>();
    CC_SAFE_RETAIN(m_pPage2);
    addPage(m_pPage2, -CCDirector::sharedDirector()->getWinSize().height, 1);
}

void OpenAnimationManagerPage::onExit() {
    CCLayer::onExit();
    m_notifications.stop();
}

void OpenAnimationManagerPage::addPage(BaseOpenAnimationPage* page, float y, int zOrder) {
    if (!page) return;
    page->setPosition(CCPoint(0, y));
    addChild(page, zOrder);
}

NotificationHandlers<OpenAnimationManagerPage> OpenAnimationManagerPage::notifications() {
    return {on<kOpeningNextPage>(&OpenAnimationManagerPage::onOpeningNextPage)};
}

void OpenAnimationManagerPage::onOpeningNextPage(engine::CCInteger* first) {
    CCInteger* number = first;
    if (!number) return;
    const float height = CCDirector::sharedDirector()->getWinSize().height;
    switch (number->getValue()) {
        case 4:
            addPage(ListPageSupport::create<OpenAnimationPage4>(), height, 4);
            break;
        case 5:
            addPage(ListPageSupport::create<OpenAnimationPage5>(), -height, 4);
            break;
        case 6:
            addPage(ListPageSupport::create<OpenAnimationPage6>(), 0, 2);
            break;
        case 7:
            addPage(ListPageSupport::create<OpenAnimationBubblePage>(), 0, 3);
            break;
        case 8:
            addPage(ListPageSupport::create<OpenAnimationDialogPage>(), 0, 1);
            break;
        default:
            break;
    }
}
