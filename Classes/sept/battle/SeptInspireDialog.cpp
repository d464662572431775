#include "SeptInspireDialog.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include "LoadingPage.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "SeptWarSenders.h"
#include "SeptBattleDataManager.h"
#include "SeptMarkers.h"
#include "SeptWarBuffConfig.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSpriteFrameCache.h"

#include <string>

using namespace engine;

namespace {

const int kRequestTimeout = 15;
const unsigned kDescText = 920422;
const char* kSheet = "ui_sept_inspire_dialog.plist";

}  // namespace

SeptInspireDialog::~SeptInspireDialog() {
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile(kSheet);
}

SeptInspireDialog::SeptInspireDialog()
    : LayoutOwner("SeptInspireDialog",
                  {{"m_pLabelDesc", &m_pLabelDesc},
                   {"m_pLabelPrice1", &m_pLabelPriceList[0]},
                   {"m_pLabelBuffDesc1", &m_pLabelBuffDescList[0]},
                   {"m_pLabelPrice2", &m_pLabelPriceList[1]},
                   {"m_pLabelBuffDesc2", &m_pLabelBuffDescList[1]},
                   {"m_pLabelPrice3", &m_pLabelPriceList[2]},
                   {"m_pLabelBuffDesc3", &m_pLabelBuffDescList[2]}},
                  {{"onClickInspireBtn", &SeptInspireDialog::onClickInspireBtn},
                   {"onClickCloseBtn", &SeptInspireDialog::onClickCloseBtn}}) {
    static_assert(kBuffs == 3, "one price and one description row for each buff");
}

void SeptInspireDialog::onEnter() {
    CCDialog::onEnter();
    m_notifications.start();
}

void SeptInspireDialog::onExit() {
    CCDialog::onExit();
    m_notifications.stop();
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

NotificationHandlers<SeptInspireDialog> SeptInspireDialog::notifications() {
    return {on<kPointBattleInfo>(&SeptInspireDialog::onPointBattleInfo),
            on<kPointBattleBuffs>(&SeptInspireDialog::onPointBattleInfo)};
}

void SeptInspireDialog::onPointBattleInfo() { refreshDesc(); }

void SeptInspireDialog::onClickInspireBtn(CCObject* sender) {
    auto* button = dynamic_cast<CCNode*>(sender);
    if (!button) return;
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
    SeptWarSenders::sendSetSeptPointBattleBuff(uint32_t(button->getTag()));
}
