#include "ShopNodeHelpers.h"

#include "GUI/CCScrollView/CCTableView.h"
#include "LoadingPage.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCTableViewMenu.h"

using namespace engine;

namespace {
const int kLoadingSeconds = 15;
}

CCSprite* childSpriteOf(CCNode* parent, int tag, bool centred) {
    if (auto* sprite = dynamic_cast<CCSprite*>(parent->getChildByTag(tag))) return sprite;
    CCSprite* sprite = CCSprite::create();
    if (centred) {
        const CCSize size = parent->getContentSize();
        sprite->setPosition(CCPoint(size.width / 2, size.height / 2));
    }
    parent->addChild(sprite, -1, tag);
    return sprite;
}

void limitMenuToTable(CCTableViewMenu* menu, extension::CCTableView* table) {
    if (!menu || !table) return;
    float scaleX = 1, scaleY = 1;
    for (CCNode* node = table; node; node = node->getParent()) {
        scaleX *= node->getScaleX();
        scaleY *= node->getScaleY();
    }
    const CCPoint origin = table->convertToWorldSpace(CCPointZero);
    const CCSize view = table->getViewSize();
    menu->setTouchRect(CCRect(origin.x, origin.y, view.width * scaleX, view.height * scaleY));
}

void showRequestLoading() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kLoadingSeconds);
}

void hideRequestLoading() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
}
