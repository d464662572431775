#include "SeptBattleRankBadge.h"

#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCLabelAtlasExt.h"

#include <string>

using namespace engine;

namespace {

const char* kDigits = "mainresource/beauty/beauty_rank_num.png.mine";
const unsigned kFirstDigit = '0';
const unsigned kDigitCount = 10;
const float kNumberOffset = -20.0f;

}  // namespace

float septBattleRankSuffixX(int rank, float numberWidth) { return rank > 9 ? numberWidth - 5 : numberWidth + 5; }

void showSeptBattleRankBadge(CCSprite* badge, CCSprite*& number, int rank, const char* suffixFrame) {
    if (number) {
        badge->setVisible(true);
        number->setVisible(false);
    }
    if (rank >= 1 && rank <= 3) {
        badge->setVisible(true);
        const std::string top = "sept_battle_rank_top" + std::to_string(rank) + ".png";
        if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(top.c_str()))
            badge->setDisplayFrame(frame);
        return;
    }
    if (!number) {
        number = CCSprite::create();
        number->setPosition(CCPoint(badge->getPosition().x + kNumberOffset, badge->getPosition().y));
        badge->getParent()->addChild(number);
    }
    number->setVisible(true);
    number->removeAllChildrenWithCleanup(true);
    CCLabelAtlasExt* digits = CCLabelAtlasExt::create(std::to_string(rank).c_str(), kDigits, kFirstDigit, kDigitCount);
    if (digits) {
        digits->setAnchorPoint(CCPoint(0.5f, 0.5f));
        number->addChild(digits);
        if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(suffixFrame)) {
            CCSprite* suffix = CCSprite::createWithSpriteFrame(frame);
            suffix->setPosition(CCPoint(septBattleRankSuffixX(rank, digits->getContentSize().width), 0));
            number->addChild(suffix);
        }
    }
    badge->setVisible(false);
}
