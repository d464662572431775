#include "SeptEventItem.h"

#include "CallbackTable.h"
#include "ConfirmDialog.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "QorvLanguage.h"
#include "SeptAvatar.h"
#include "SeptEventDataManager.h"
#include "SeptEventInfo.h"
#include "SeptTexts.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCHtmlTTF.h"
#include "tools/CCTableViewExt.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

const char* kWatchLayout = "ui_ccb/mailDialog.ccbi";
const unsigned kNoMoreEventsText = 40030;
const int kRequestTimeout = 15;

}  // namespace

// Each of the two layouts binds its own members only.
SeptEventItem::SeptEventItem()
    : LayoutOwner(
          "SeptEventItem",
          {PageMember::optional("m_pLabelType", &m_pLabelType), PageMember::optional("m_pLabelTime", &m_pLabelTime),
           PageMember::optional("m_pLabelDesc", &m_pLabelDesc),
           PageMember::optional("m_pSpriteAvatar", &m_pSpriteAvatar),
           PageMember::optional("m_pBtnRefresh", &m_pBtnRefresh)},
          {{"onClickWatchBtn", &SeptEventItem::onClickWatchBtn}}) {}

void SeptEventItem::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    // A recycled row may change between the two layouts: the last one's members go first.
    members().unbindAll();
    if (index + 1 < table->m_uRowCount) {
        loadCCBI(eventLayout());
        setEventInfo(SeptEventDataManager::getInstance()->getEventAt(index));
        return;
    }
    loadCCBI(refreshLayout());
    if (m_pBtnRefresh) m_pBtnRefresh->setTarget(this, menu_selector(SeptEventItem::onClickRefreshBtn));
}

void SeptEventItem::setEventInfo(const SeptEventInfo* event) {
    if (!event || !m_pLabelType || !m_pLabelTime || !m_pLabelDesc) return;
    m_pLabelType->setString(getSeptEventTitle(event->getType()).c_str());
    m_pLabelTime->setString(formatSeptEventTime(event->getTime()).c_str());
    // The members' names and numbers are text inside the sentence's markup, never markup.
    std::vector<std::string> words;
    for (const std::string& word : event->getInfo()) words.push_back(CCHtmlTTF::escapeText(word));
    m_pLabelDesc->setString(getSeptEventWords(event->getType(), words).c_str());
    setAvatar(event->getPreviewKnightInfo()->knight_info_id);
}

void SeptEventItem::setAvatar(int knightInfoId) { showSeptHeroAvatar(m_pSpriteAvatar, m_pImageLoader, knightInfoId); }

void SeptEventItem::onClickWatchBtn(CCObject*) {
    if (!m_pLabelDesc) return;
    ConfirmDialog* dialog = ConfirmDialog::showWithCCBI(ConfirmDialog::kModeOk, kWatchLayout, m_pLabelDesc->getString(),
                                                        this, nullptr, nullptr);
    // The mail's box, titled with the event's kind rather than the mail's picture.
    if (dialog && m_pLabelType) dialog->setTitle(m_pLabelType->getString());
}

void SeptEventItem::onClickRefreshBtn(CCObject*) {
    SeptEventDataManager* events = SeptEventDataManager::getInstance();
    if (events->isEnd()) {
        showMessageTips(QorvLanguage::getInstance()->getText(kNoMoreEventsText).c_str());
        return;
    }
    events->requestNextPage();
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
}
