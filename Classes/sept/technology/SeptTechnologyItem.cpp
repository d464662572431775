#include "SeptTechnologyItem.h"

#include "CallbackTable.h"
#include "CardAttributeUnit.h"
#include "ConfirmDialog.h"
#include "DataManager.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "QorvLanguage.h"
#include "SeptWarSenders.h"
#include "SeptAvatar.h"
#include "SeptBossConfig.h"
#include "SeptDataManager.h"
#include "SeptMarkers.h"
#include "SeptTechnologyConfig.h"
#include "SeptTechnologyDataManager.h"
#include "SeptUpgradeTechnologyDialog.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCTableViewExt.h"

#include <string>

using namespace engine;

namespace {

const int kBossTechnology = 1;
const int kIncomeTechnology = 4;
const float kHeadDrop = 20;
const unsigned kFirstCallText = 40071;
const unsigned kCallsText = 40072;
const unsigned kCallConfirmText = 40065;
const unsigned kHighestLevelText = 40029;
const int kNoRightCode = 10022;
const int kRequestTimeout = 15;
const int kIconStars = 3;

std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

void showLoading() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
}

// The chief (1) and the adviser (2) run the clan's technologies.
bool isChiefOrAdviser() {
    const int position =
        SeptDataManager::getInstance()->getMemberPositionById(int(DataManager::getInstance()->getRoleInfo().id));
    return position == 1 || position == 2;
}

}  // namespace

SeptTechnologyItem::SeptTechnologyItem()
    : LayoutOwner("SeptTechnologyItem",
                  {{"m_pLabelName", &m_pLabelName},
                   {"m_pLabelDesc", &m_pLabelDesc},
                   {"m_pLabelHonor", &m_pLabelHonor},
                   {"m_pLabelState", &m_pLabelState},
                   {"m_pLevelupBtn", &m_pLevelupBtn},
                   {"m_pReceiveBtn", &m_pReceiveBtn},
                   {"m_pCallBtn", &m_pCallBtn},
                   {"m_pActivityBtn", &m_pActivityBtn},
                   {"m_pSpriteHead", &m_pSpriteHead},
                   {"m_pSpriteGold", &m_pSpriteGold},
                   {"m_pLabelPrice", &m_pLabelPrice}},
                  {{"onClickLevelupBtn", &SeptTechnologyItem::onClickLevelupBtn},
                   {"onClickReceiveBtn", &SeptTechnologyItem::onClickReceiveBtn},
                   {"onClickCallBtn", &SeptTechnologyItem::onClickCallBtn},
                   {"onClickActivityBtn", &SeptTechnologyItem::onClickActivityBtn}}) {}

SeptTechnologyInfo* SeptTechnologyItem::technology() const {
    return SeptTechnologyDataManager::getInstance()->findByTechId(m_nTechId);
}

void SeptTechnologyItem::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    const SeptTechnologyInfo* shown = SeptTechnologyDataManager::getInstance()->getAt(index);
    if (m_headPosition.equals(CCPointZero)) m_headPosition = m_pSpriteHead->getPosition();
    const SeptTechnologyCfg* cfg = shown ? shown->getTechnologyCfg() : nullptr;
    if (!cfg) return;
    m_nTechId = shown->getTechId();
    m_pLabelName->setString((cfg->tech_name + "   Lv " + std::to_string(cfg->tech_level) + " ").c_str());
    for (CCNode* hidden :
         std::initializer_list<CCNode*>{m_pReceiveBtn, m_pCallBtn, m_pActivityBtn, m_pSpriteGold, m_pLabelPrice})
        hidden->setVisible(false);
    m_pLabelState->setVisible(shown->getIsActive() != 0);
    const SeptDetailInfo* sept = SeptDataManager::getInstance()->getSeptDetailInfo();
    const SeptTechnologyCfg* next =
        SeptTechnologyConfig::getInstance()->getSeptTechnologyCfgByLevel(cfg->tech_id, cfg->tech_level + 1);
    if (cfg->tech_level < kHighestLevel && next)
        m_pLabelHonor->setString(
            (std::to_string(sept ? sept->getHonour() : 0) + "/" + std::to_string(next->tech_upgrade_honor)).c_str());
    else
        m_pLabelHonor->setString("");
    updateState(*shown);
    updateIcon(*shown);
}

void SeptTechnologyItem::placeHead(float below) {
    m_pSpriteHead->setPosition(CCPoint(m_headPosition.x, m_headPosition.y - below));
}

void SeptTechnologyItem::updateState(const SeptTechnologyInfo& shown) {
    const SeptTechnologyCfg& cfg = *shown.getTechnologyCfg();
    m_pReceiveBtn->setVisible(false);
    const std::string value = std::to_string(cfg.value / 10) + "%";
    switch (shown.getTechId()) {
        case kBossTechnology: {
            const SeptBossCfg* boss = SeptBossConfig::getInstance()->getSeptBossCfg(cfg.tech_level);
            const int calls = SeptTechnologyDataManager::getInstance()->getCallNum();
            m_pSpriteGold->setVisible(false);
            m_pLabelState->setVisible(true);
            m_pLabelPrice->setVisible(true);
            m_pLabelPrice->setString("");
            const bool caller = isChiefOrAdviser();
            m_pCallBtn->setVisible(caller);
            placeHead(caller ? 0 : kHeadDrop);
            if (caller && calls == 0) {
                m_pLabelPrice->setString(text(kFirstCallText).c_str());
            } else if (caller) {
                m_pSpriteGold->setVisible(true);
                if (boss) m_pLabelPrice->setString(std::to_string(boss->call_need_gold).c_str());
            }
            m_pLabelDesc->setString((cfg.desc + std::to_string(boss ? boss->award_size_0_1 : 0)).c_str());
            std::string state = text(kCallsText);
            replaceSeptMarker(state, 1, std::to_string(calls) + "/3");
            m_pLabelState->setString(state.c_str());
            break;
        }
        case 2:
            placeHead(kHeadDrop);
            m_pLabelState->setString("");
            m_pLabelDesc->setString((cfg.desc + value).c_str());
            break;
        case 3:
            placeHead(kHeadDrop);
            m_pLabelDesc->setString((cfg.desc + value).c_str());
            break;
        case kIncomeTechnology:
            m_pLabelDesc->setString((cfg.desc + std::to_string(cfg.value)).c_str());
            m_pReceiveBtn->setVisible(true);
            break;
        default:
            break;
    }
}

void SeptTechnologyItem::updateIcon(const SeptTechnologyInfo& shown) {
    const std::string icon = "mainresource/sept_technology_icon/" + std::to_string(shown.getTechId()) + ".png";
    showSeptAvatar(m_pSpriteHead, m_pImageLoader, CardAttributeUnit::getSmallCardBgByStar(kIconStars), icon);
}

void SeptTechnologyItem::onClickLevelupBtn(CCObject*) {
    const SeptTechnologyInfo* shown = technology();
    if (!shown) return;
    if (!isChiefOrAdviser()) return showErrorTips(kNoRightCode);
    const SeptTechnologyCfg* cfg = SeptTechnologyConfig::getInstance()->getSeptTechnologyCfg(shown->getInfoId());
    if (!cfg) return;
    if (cfg->tech_level >= kHighestLevel) return showMessageTips(text(kHighestLevelText).c_str());
    SeptUpgradeTechnologyDialog* dialog =
        SeptUpgradeTechnologyDialog::createWithCCBI(SeptUpgradeTechnologyDialog::layoutFile());
    if (!dialog) return;
    dialog->setTechnology(shown);
    dialog->show();
}

void SeptTechnologyItem::onClickCallBtn(CCObject*) {
    const SeptTechnologyInfo* shown = technology();
    if (!shown || !shown->getTechnologyCfg()) return;
    if (SeptTechnologyDataManager::getInstance()->getCallNum() == 0) return onConfirmCall(nullptr);
    const SeptBossCfg* boss = SeptBossConfig::getInstance()->getSeptBossCfg(shown->getTechnologyCfg()->tech_level);
    std::string message = text(kCallConfirmText);
    replaceSeptMarker(message, 1, std::to_string(boss ? boss->call_need_gold : 0));
    ConfirmDialog::show(ConfirmDialog::kModeOkCancel, message.c_str(), this,
                        menu_selector(SeptTechnologyItem::onConfirmCall), nullptr);
}

void SeptTechnologyItem::onConfirmCall(CCObject*) {
    showLoading();
    SeptWarSenders::sendOpenSeptBossBattle(uint32_t(m_nTechId));
}

void SeptTechnologyItem::onClickReceiveBtn(CCObject*) {
    showLoading();
    SeptWarSenders::sendReceiveSeptTechnologyMoney(uint32_t(m_nTechId));
}

void SeptTechnologyItem::onClickActivityBtn(CCObject*) {
    showLoading();
    SeptWarSenders::sendActivateSeptTechnology(uint32_t(m_nTechId));
}
