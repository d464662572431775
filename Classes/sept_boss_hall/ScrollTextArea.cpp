#include "ScrollTextArea.h"

#include "SeptBossBattleDataManager.h"
#include "tools/CCHtmlTTF.h"
#include "tools/CCTableViewExt.h"

#include <string>

using namespace engine;

namespace {

const CCSize kLineSize(140, 20);

}  // namespace

ScrollTextArea::ScrollTextArea(CCTableViewExt* table) : m_pTableView(table) {
    if (!m_pTableView) return;
    m_pTableView->m_pExtDelegate = this;
    m_pTableView->m_tCellSize = kLineSize;
    m_pTableView->setVerticalFillOrder(engine::extension::kCCTableViewFillTopDown);
}

ScrollTextArea::~ScrollTextArea() {
    if (m_pTableView && m_pTableView->m_pExtDelegate == this) m_pTableView->m_pExtDelegate = nullptr;
    m_pTableView = nullptr;
}

CCTableViewItem* ScrollTextArea::createTableViewItem(CCTableViewExt*, unsigned int) {
    return ScrollTextAreaItem::createWithCCBI(ScrollTextAreaItem::layoutFile());
}

void ScrollTextArea::appendLine() {
    ++m_nLineCount;
    if (!m_pTableView) return;
    m_pTableView->m_uRowCount = unsigned(m_nLineCount);
    m_pTableView->reloadData();
    m_pTableView->setContentOffset(CCPoint(0, 0), false);
}

ScrollTextAreaItem::ScrollTextAreaItem() : LayoutOwner("ScrollTextAreaItem", {{"m_pLabelMessage", &m_pLabelMessage}}) {}

void ScrollTextAreaItem::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    SeptBossBattleDataManager* store = SeptBossBattleDataManager::getInstance();
    const unsigned count = unsigned(store->getMessageCount());
    if (const SeptBossBattleMessage* message = store->getMessage(ScrollTextArea::messageIndexOfLine(index, count)))
        showText(message->getText());
}

void ScrollTextAreaItem::showText(const std::string& text) {
    m_pLabelMessage->setString(CCHtmlTTF::escapeText(text).c_str());
}
