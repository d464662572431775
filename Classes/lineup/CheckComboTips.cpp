#include "CheckComboTips.h"

#include "CheckComboUtils.h"
#include "actions/CCCallFuncN.h"
#include "actions/CCDelayTime.h"
#include "actions/CCEaseIn.h"
#include "actions/CCMoveBy.h"
#include "actions/CCSequence.h"
#include "tools/CCBLoading.h"
#include "tools/CCHtmlTTF.h"
#include "tools/CCNodeFadeOut.h"

using namespace engine;

CheckComboTips* CheckComboTips::create(SlotInfo* slot, int slotType, int pastId, const OldSlotInfo& old) {
    auto* tips = new CheckComboTips();
    if (!tips->init(slot, slotType, pastId, old)) {
        delete tips;
        return nullptr;
    }
    tips->autorelease();
    return tips;
}

CheckComboTips::~CheckComboTips() {
    if (m_pUtils) m_pUtils->release();
}

bool CheckComboTips::init(SlotInfo* slot, int slotType, int pastId, const OldSlotInfo& old) {
    if (!CCLayer::init()) return false;
    CCNode* root = createNodeFromCCBI(layoutFile(), this);
    if (!root) return false;
    CheckComboUtils* utils = CheckComboUtils::create(slot, slotType, pastId, old);
    if (!utils || utils->getTipText().empty()) return false;
    m_pUtils = utils;
    m_pUtils->retain();

    CCHtmlTTF* label = CCHtmlTTF::create(utils->getTipText().c_str(), "Arial", 28, CCSize(0, 0), kCCTextAlignmentLeft,
                                         kCCVerticalTextAlignmentCenter);
    if (!label) return false;
    label->setColor(ccColor3B{243, 216, 89});
    const CCSize& size = getContentSize();
    label->setPosition(CCPoint(size.width / 2, size.height / 2));
    if (CCNode* background = root->getChildByTag(kBackgroundTag))
        background->setContentSize(CCSize(background->getContentSize().width, label->getTextSize().height + 50));
    root->addChild(label);
    addChild(root);
    runAction(CCSequence::create(CCEaseIn::create(CCMoveBy::create(0.6f, CCPoint(0, 20)), 2.0f),
                                 CCDelayTime::create(1.0f), CCNodeFadeOut::create(1.0f),
                                 CCCallFuncN::create(this, callfuncN_selector(CheckComboTips::removeSelf)), nullptr));
    return true;
}

std::vector<int> CheckComboTips::getTriggeredSlots() const {
    return m_pUtils ? m_pUtils->getTriggeredSlots() : std::vector<int>();
}

void CheckComboTips::removeSelf(CCNode*) { removeFromParentAndCleanup(true); }
