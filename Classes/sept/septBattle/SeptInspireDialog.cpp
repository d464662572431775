#include "SeptInspireDialog.h"

#include "LoadingPage.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "QorvLanguage.h"
#include "SenderWrapper.h"
#include "SeptBattleDataManager.h"
#include "SeptMarkers.h"
#include "SeptWarBuffConfig.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCBMemberBinding.h"

#include <string>

using namespace engine;

namespace {

const int kRequestTimeout = 15;
const unsigned kDescText = 920422;
const char* kSheet = "ui_sept_inspire_dialog.plist";

}  // namespace

SeptInspireDialog* SeptInspireDialog::createWithCCBI(const char* file) {
    SeptInspireDialog* dialog = new SeptInspireDialog();
    if (!dialog->initWithCCBI(file) || !dialog->getRootNode() || !dialog->allBound()) {
        CCLog("SeptInspireDialog: %s cannot be read or lacks a label", file);
        dialog->release();
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

SeptInspireDialog::~SeptInspireDialog() {
    CC_SAFE_RELEASE(m_pLabelDesc);
    for (int i = 0; i < kBuffs; ++i) {
        CC_SAFE_RELEASE(m_pLabelPriceList[i]);
        CC_SAFE_RELEASE(m_pLabelBuffDescList[i]);
    }
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile(kSheet);
}

bool SeptInspireDialog::allBound() const {
    for (int i = 0; i < kBuffs; ++i)
        if (!m_pLabelPriceList[i] || !m_pLabelBuffDescList[i]) return false;
    return m_pLabelDesc != nullptr;
}

bool SeptInspireDialog::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    if (target != this || !name) return false;
    const std::string member = name;
    const char* owner = "SeptInspireDialog";
    if (member == "m_pLabelDesc") return bindCCBMember(m_pLabelDesc, node, owner, name);
    for (int i = 0; i < kBuffs; ++i) {
        const std::string number = std::to_string(i + 1);
        if (member == "m_pLabelPrice" + number) return bindCCBMember(m_pLabelPriceList[i], node, owner, name);
        if (member == "m_pLabelBuffDesc" + number) return bindCCBMember(m_pLabelBuffDescList[i], node, owner, name);
    }
    return false;
}

SEL_MenuHandler SeptInspireDialog::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    if (target != this || !name) return nullptr;
    const std::string selector = name;
    if (selector == "onClickInspireBtn") return menu_selector(SeptInspireDialog::onClickInspireBtn);
    if (selector == "onClickCloseBtn") return menu_selector(SeptInspireDialog::onClickCloseBtn);
    return nullptr;
}

void SeptInspireDialog::onEnter() {
    CCDialog::onEnter();
    NotificationManager::getInstance()->addObserver(this, {kPointBattleInfo, kPointBattleBuffs});
}

void SeptInspireDialog::onExit() {
    CCDialog::onExit();
    NotificationManager::getInstance()->removeObserver(this);
}

void SeptInspireDialog::initBuffList() {
    refreshDesc();
    for (int i = 0; i < kBuffs; ++i) {
        const SeptWarBuffCfg* row = SeptWarBuffConfig::getInstance()->getSeptWarBuffCfg(i + 1);
        if (!row) continue;
        m_pLabelPriceList[i]->setString(std::to_string(row->cost_gold).c_str());
        std::string effect = m_pLabelBuffDescList[i]->getString();
        replaceSeptMarker(effect, 1, std::to_string(row->value / 10));
        m_pLabelBuffDescList[i]->setString(effect.c_str());
    }
}

void SeptInspireDialog::refreshDesc() {
    const SeptBattleInfo* info = SeptBattleDataManager::getInstance()->getSeptBattleInfo();
    std::string desc = QorvLanguage::getInstance()->getText(kDescText);
    const int values[] = {info->getAttBuffDisplay(), info->getTechAttBuffDisplay(), info->getDefBuffDisplay(),
                          info->getTechDefBuffDisplay()};
    for (int i = 0; i < 4; ++i) replaceSeptMarker(desc, i + 1, std::to_string(values[i]));
    m_pLabelDesc->setString(desc.c_str());
}

void SeptInspireDialog::onNotification(NotificationMsg* message) {
    if (message->id == kPointBattleInfo || message->id == kPointBattleBuffs) refreshDesc();
}

void SeptInspireDialog::onClickInspireBtn(CCObject* sender) {
    auto* button = dynamic_cast<CCNode*>(sender);
    if (!button) return;
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
    SenderWrapper::getInstance()->sendSetSeptPointBattleBuff(uint32_t(button->getTag()));
}
