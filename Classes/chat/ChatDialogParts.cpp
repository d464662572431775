#include "ChatDialogParts.h"

#include "BlackWords.h"
#include "ChatInfo.h"
#include "ChatTableViewElement.h"
#include "DataManager.h"
#include "HeldItems.h"
#include "RoleInfo.h"
#include "support/ccUTF8.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/CCDialogStack.h"
#include "tools/CCTableViewExt.h"

#include <cstdio>

using namespace engine;

namespace {

const char* const kMineRow = "ui_ccb/chat_slot_myself.ccbi";
const char* const kOthersRow = "ui_ccb/chat_slot_others.ccbi";
const int kSpeakerItem = 108;
const int kMaxLength = 50;
const unsigned kEmptyText = 30001;
const unsigned kTooLongText = 30003;
const unsigned kBlackWordText = 43078;

}  // namespace

namespace ChatDialogParts {

CCTableViewItem* createRow(ChatInfo* info, ChatDialogDelegate* delegate) {
    const bool mine = info && unsigned(info->sender_id) == DataManager::getInstance()->getRoleInfo().id;
    ChatTableViewElement* row = ChatTableViewElement::createWithCCBI(mine ? kMineRow : kOthersRow);
    if (row) row->setDelegate(delegate);
    return row;
}

void showRows(CCTableViewExt* table, unsigned count, int rowHeight) {
    table->m_uRowCount = count;
    table->reloadData();
    table->setTouchPriority(CCDialogStack::sharedDialogStack()->m_nBaseTouchPriority);
    if (float(count * unsigned(rowHeight)) > table->getViewSize().height) {
        table->setContentOffset(CCPoint(table->getContentOffset().x, 0), false);
        table->scrollViewDidScroll(table);
    }
}

void showSpeakerCount(CCLabelTTF* count, const HeldItems& held) {
    if (!count) return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", held.count(kSpeakerItem));
    count->setString(text);
}

std::string stamped(const std::string& text, std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    char stamp[16];
    std::snprintf(stamp, sizeof stamp, " [%02d:%02d:%02d]", local.tm_hour, local.tm_min, local.tm_sec);
    return text + stamp;
}

unsigned refusalOfLine(const std::string& text) {
    if (text.empty()) return kEmptyText;
    if (ccUTF8Length(text.c_str()) >= kMaxLength) return kTooLongText;
    if (containsBlackWord(text.c_str())) return kBlackWordText;
    return 0;
}

}  // namespace ChatDialogParts
