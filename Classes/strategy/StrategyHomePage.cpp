#include "StrategyHomePage.h"

#include "ListPageSupport.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "sprite_nodes/CCSprite.h"

using namespace engine;

namespace {

const char* kPicture = "mainresource/strategy/strategy_homepage_introduce.png";

}  // namespace

StrategyHomePage::~StrategyHomePage() { m_imageLoader.cancelAll(); }

StrategyHomePage* StrategyHomePage::create() { return ListPageSupport::create<StrategyHomePage>(); }

CCScene* StrategyHomePage::scene() { return ListPageSupport::scene<StrategyHomePage>("StrategyHomePage"); }

bool StrategyHomePage::init() {
    if (!CCLayer::init()) return false;
    m_pPicture = CCSprite::create();
    m_pPicture->setAnchorPoint(CCPoint(0, 0));
    addChild(m_pPicture);
    setTouchMode(kCCTouchesOneByOne);
    setTouchEnabled(true);
    m_imageLoader.loadImage(kPicture, m_pPicture, true, nullptr, nullptr);
    return true;
}

bool StrategyHomePage::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

void StrategyHomePage::ccTouchEnded(CCTouch*, CCEvent*) {
    Notification::post<kOpenStrategyPage>();
    removeFromParentAndCleanup(true);
}
