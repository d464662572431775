#include "SeptListItem.h"

#include "CallbackTable.h"
#include "DataManager.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "QorvLanguage.h"
#include "SeptSenders.h"
#include "SeptAvatar.h"
#include "SeptConfig.h"
#include "SeptDataManager.h"
#include "SeptListDataManager.h"
#include "SeptMarkers.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCTableViewExt.h"

#include <cstdio>
#include <string>

using namespace engine;

namespace {

const unsigned kAlreadyInSeptText = 40040;
const unsigned kAlreadyAppliedText = 40041;
const unsigned kApplicationText = 40028;
const int kRequestTimeout = 15;

void showLoading() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
}

}  // namespace

// Each of the two layouts binds its own members only.
SeptListItem::SeptListItem()
    : LayoutOwner("SeptListItem",
                  {PageMember::optional("m_pLabelName", &m_pLabelName),
                   PageMember::optional("m_pLabelMasterName", &m_pLabelMasterName),
                   PageMember::optional("m_pLabelMemberCount", &m_pLabelMemberCount),
                   PageMember::optional("m_pSpriteSeptIcon", &m_pSpriteSeptIcon),
                   PageMember::optional("m_pSpriteAvatar", &m_pSpriteAvatar),
                   PageMember::optional("m_pBtnRefresh", &m_pBtnRefresh)},
                  {{"onClickApplyBtn", &SeptListItem::onClickApplyBtn}}) {}

void SeptListItem::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    // A reused row may switch layouts: the members of the last one go first.
    members().unbindAll();
    m_pSept = nullptr;
    if (index + 1 < table->m_uRowCount) {
        loadCCBI(clanLayout());
        setSeptInfo(SeptListDataManager::getInstance()->getSeptSimpleInfo(index));
        return;
    }
    loadCCBI(refreshLayout());
    if (m_pBtnRefresh) m_pBtnRefresh->setTarget(this, menu_selector(SeptListItem::onClickRefreshBtn));
}

void SeptListItem::setSeptInfo(SeptSimpleInfo* sept) {
    if (!sept || !m_pLabelName || !m_pLabelMasterName || !m_pLabelMemberCount) return;
    m_pSept = sept;
    m_nSeptId = int(sept->getId());
    char text[128];
    std::snprintf(text, sizeof text, "%s   LV %d", sept->getName().c_str(), int(sept->getLevel()));
    m_pLabelName->setString(text);
    m_pLabelMasterName->setString(sept->getMasterName().c_str());
    // A level without a row shows the member count alone.
    const SeptLevelCfg* level = SeptConfig::getInstance()->getSeptLevelCfg(int(sept->getLevel()));
    if (level)
        std::snprintf(text, sizeof text, "%d/%d", int(sept->getSize()), level->members);
    else
        std::snprintf(text, sizeof text, "%d", int(sept->getSize()));
    m_pLabelMemberCount->setString(text);
    showSeptHeroAvatar(m_pSpriteAvatar, m_pImageLoader, sept->getPreviewKnightInfo()->getKnightInfoId());
}

void SeptListItem::onClickApplyBtn(CCObject*) {
    QorvLanguage* language = QorvLanguage::getInstance();
    if (SeptDataManager::getInstance()->hasSept())
        return showMessageTips(language->getText(kAlreadyInSeptText).c_str());
    if (m_pSept && m_pSept->isApplied()) return showMessageTips(language->getText(kAlreadyAppliedText).c_str());
    std::string text = language->getText(kApplicationText);
    replaceSeptMarker(text, 1, DataManager::getInstance()->getRoleInfo().name);
    SeptSenders::sendRequestAddSept(text.c_str(), uint32_t(m_nSeptId));
    showLoading();
}

void SeptListItem::onClickRefreshBtn(CCObject*) {
    SeptListDataManager::getInstance()->requestSeptList();
    showLoading();
}
