#include "SevendayAwardCell.h"

#include "CardAttributeUnit.h"
#include "ChildSprite.h"
#include "SevenDayGiftConfig.h"
#include "SevenGiftInfo.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCBLoading.h"
#include "platform/CCLog.h"

#include <string>

using namespace engine;

namespace {

const char kOwner[] = "SevendayAwardCell";
const char kLayout[] = "ui_ccb/sevenday_award_cell.ccbi";
const char kOverdueFrame[] = "sevenday_award_overdue.png";
const char kReceivedFrame[] = "sevenday_award_received.png";
const int kCardStars = 4;

void setFrame(CCSprite* sprite, const std::string& name) {
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name.c_str()))
        sprite->setDisplayFrame(frame);
}

}  // namespace

SevendayAwardCell* SevendayAwardCell::create() {
    SevendayAwardCell* cell = new SevendayAwardCell();
    if (!cell->init()) {
        cell->release();
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

SevendayAwardCell::SevendayAwardCell()
    : LayoutOwner(kOwner,
                  {{"m_pSpriteAvatar", &m_pSpriteAvatar},
                   {"m_pSpriteTitle", &m_pSpriteTitle},
                   {"m_pLabelName", &m_pLabelName},
                   {"m_pSpriteStatus", &m_pSpriteStatus},
                   {"m_pSpriteMask", &m_pSpriteMask}},
                  {}) {}

bool SevendayAwardCell::init() {
    if (!CCNode::init()) return false;
    CCNode* root = createNodeFromCCBI(kLayout, this);
    if (!root || !members().allBound(kLayout)) {
        CCLogError("SevendayAwardCell: %s cannot be read or lacks one of its five members", kLayout);
        return false;
    }
    root->setAnchorPoint(CCPoint(0, 0));
    addChild(root);
    return true;
}

void SevendayAwardCell::setGift(const SevenGiftInfo* gift, int day) {
    if (!gift) {
        m_pSpriteStatus->setVisible(false);
        m_pSpriteMask->setVisible(false);
        return;
    }
    setFrame(m_pSpriteTitle, "sevenday_award_" + std::to_string(day) + ".png");
    const SevenDayGiftCfg* row = gift->getConfig();
    if (row) m_pLabelName->setString(row->summary.c_str());
    const uint32_t state = gift->getState();
    m_pSpriteStatus->setVisible(state == SevenGiftInfo::kOverdue || state == SevenGiftInfo::kReceived);
    if (state == SevenGiftInfo::kOverdue) setFrame(m_pSpriteStatus, kOverdueFrame);
    if (state == SevenGiftInfo::kReceived) setFrame(m_pSpriteStatus, kReceivedFrame);
    m_pSpriteMask->setVisible(state != SevenGiftInfo::kReceivable && state != SevenGiftInfo::kOverdue &&
                              state != SevenGiftInfo::kReceived);
    if (row) loadAvatar(*row);
}

void SevendayAwardCell::loadAvatar(const SevenDayGiftCfg& row) {
    CCSprite* avatar = childSpriteOf(m_pSpriteAvatar, kAvatarTag, true);
    CCSprite* frame = childSpriteOf(avatar, kAvatarFrameTag, false);
    setFrame(frame, CardAttributeUnit::getSmallCardBgByStar(kCardStars));
    const CCSize frameSize = frame->getContentSize();
    frame->setPosition(CCPoint(frameSize.width * 0.5f, frameSize.height * 0.5f));
    m_imageLoader.loadImage(row.icon, avatar, true, nullptr, nullptr);
}
