#include "ShopNodeHelpers.h"

#include <string>

#include "LoadingPage.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"

using namespace engine;

namespace {
const int kLoadingSeconds = 15;
}

void setPriceNode(CCNode* node, int priceType, int price, const char* caption) {
    if (!node) return;
    if (auto* icon = dynamic_cast<CCSprite*>(node->getChildByTag(1))) {
        const char* frame = priceType == 2 ? "icon_money.png" : priceType == 1 ? "icon_gold.png" : nullptr;
        CCSpriteFrame* found = frame ? CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame) : nullptr;
        if (found) icon->setDisplayFrame(found);
    }
    if (auto* amount = dynamic_cast<CCLabelTTF*>(node->getChildByTag(2)))
        amount->setString(std::to_string(price).c_str());
    if (caption)
        if (auto* label = dynamic_cast<CCLabelTTF*>(node->getChildByTag(3))) label->setString(caption);
}

void showRequestLoading() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kLoadingSeconds);
}

void hideRequestLoading() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
}
