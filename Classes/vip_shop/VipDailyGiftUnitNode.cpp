#include "VipDailyGiftUnitNode.h"

#include "ChildSprite.h"
#include "VipModel.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCBLoading.h"

using namespace engine;

namespace {
const char* const kLayout = "ui_ccb/vip_daily_gift_unit.ccbi";
const int kSlotCount = 2;
const int kIconTag = 1;
const int kFrameTag = 1;
const int kNameTag = 2;
}  // namespace

VipDailyGiftUnitNode* VipDailyGiftUnitNode::create() {
    VipDailyGiftUnitNode* node = new VipDailyGiftUnitNode;
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

VipDailyGiftUnitNode::~VipDailyGiftUnitNode() {
    CC_SAFE_RELEASE(m_pRoot);
    CC_SAFE_RELEASE(m_pImageLoader);
}

bool VipDailyGiftUnitNode::init() {
    if (!CCNode::init()) return false;
    m_pRoot = createNodeFromCCBI(kLayout, this);
    if (!m_pRoot) return false;
    m_pRoot->retain();
    m_pImageLoader = new CCAsynImageLoader;
    setContentSize(m_pRoot->getContentSize());
    addChild(m_pRoot);
    return true;
}

void VipDailyGiftUnitNode::setVipLevel(uint32_t levelId) {
    const VipModel::VipCfg* row = VipModel::getInstance()->getVipCfg(levelId);
    if (!row) return;
    for (int t = 1; t <= kSlotCount; ++t) {
        CCNode* slot = getSlot(t);
        if (!slot) continue;
        const bool present = row->awards.size() >= size_t(t) && row->awards[size_t(t - 1)].type != 0;
        slot->setVisible(present);
        if (!present) continue;
        CCSprite* icon = childSpriteOf(slot, kIconTag, true);
        const VipModel::AwardShowInfo info = VipModel::getAwardShowInfo(row->awards[size_t(t - 1)]);
        if (!info.icon.empty()) m_pImageLoader->loadImage(info.icon, icon, true, nullptr, nullptr);
        if (!info.frame.empty()) {
            CCSprite* frame = childSpriteOf(icon, kFrameTag, false);
            frame->initWithSpriteFrameName(info.frame.c_str());
            const CCSize size = frame->getContentSize();
            frame->setPosition(CCPoint(size.width / 2, size.height / 2));
        }
        if (auto* name = dynamic_cast<CCLabelTTF*>(slot->getChildByTag(kNameTag))) name->setString(info.name.c_str());
    }
}
