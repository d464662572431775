#include "CheckComboTips.h"

#include "CheckComboUtils.h"
#include "actions/CCCallFunc.h"
#include "actions/CCDelayTime.h"
#include "actions/CCEaseIn.h"
#include "actions/CCMoveBy.h"
#include "actions/CCSequence.h"
#include "tools/CCHtmlTTF.h"
#include "tools/CCNodeFadeOut.h"

using namespace engine;

CheckComboTips* CheckComboTips::create(SlotInfo* slot, int slotType, int pastId, const OldSlotInfo& old) {
    CheckComboUtils* utils = CheckComboUtils::create(slot, slotType, pastId, old);
    if (!utils || utils->getTipText().empty()) return nullptr;
    return ListPageSupport::create<CheckComboTips>(utils);
}

CheckComboTips::CheckComboTips(CheckComboUtils* utils) : BasePage("CheckComboTips", layoutFile(), {}), m_pUtils(utils) {
    m_pUtils->retain();
}

CheckComboTips::~CheckComboTips() { m_pUtils->release(); }

bool CheckComboTips::onLoaded() {
    CCHtmlTTF* label = CCHtmlTTF::create(m_pUtils->getTipText().c_str(), "Arial", 28, CCSize(0, 0),
                                         kCCTextAlignmentLeft, kCCVerticalTextAlignmentCenter);
    if (!label) return false;
    label->setColor(ccColor3B{243, 216, 89});
    const CCSize& size = getContentSize();
    label->setPosition(CCPoint(size.width / 2, size.height / 2));
    CCNode* root = getRootNode();
    if (CCNode* background = root->getChildByTag(kBackgroundTag))
        background->setContentSize(CCSize(background->getContentSize().width, label->getTextSize().height + 50));
    root->addChild(label);
    runAction(CCSequence::create(CCEaseIn::create(CCMoveBy::create(0.6f, CCPoint(0, 20)), 2.0f),
                                 CCDelayTime::create(1.0f), CCNodeFadeOut::create(1.0f),
                                 CCCallFunc::create(this, callfunc_selector(CheckComboTips::close)), nullptr));
    return true;
}

std::vector<int> CheckComboTips::getTriggeredSlots() const { return m_pUtils->getTriggeredSlots(); }
