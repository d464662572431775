#pragma once

#include "LayoutOwner.h"
#include "tools/CCTableViewExtDelegate.h"
#include "tools/CCTableViewItem.h"

#include <string>

class CCTableViewExt;
namespace engine {
class CCHtmlTTF;
}

// Drives a narrow table as a ticker of the boss battle's commentary: each appended line adds a
// row at the bottom and scrolls it into view; line k shows message k modulo the message count, so
// the commentary repeats in a loop. The table is the page's; the area holds no reference on it.
class ScrollTextArea : public CCTableViewExtDelegate {
public:
    explicit ScrollTextArea(CCTableViewExt* table);
    virtual ~ScrollTextArea();

    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;
    void appendLine();
    int getLineCount() const { return m_nLineCount; }

    // The message a line shows among count messages (count 0 counts as 1).
    static unsigned messageIndexOfLine(unsigned line, unsigned count) { return line % (count == 0 ? 1 : count); }

private:
    int m_nLineCount = 0;
    CCTableViewExt* m_pTableView = nullptr;
};

// One commentary line of the clan boss battle; without a message it keeps its text.
class ScrollTextAreaItem : public LayoutOwner<ScrollTextAreaItem, CCTableViewItem> {
public:
    static const char* layoutFile() { return "ui_ccb/scroll_text_area_item.ccbi"; }

    ScrollTextAreaItem();

    void updateItem(CCTableViewExt* table, unsigned int index) override;

protected:
    // Lines from the battle's players and the server are text, never markup.
    void showText(const std::string& text);

    engine::CCHtmlTTF* m_pLabelMessage = nullptr;
};
