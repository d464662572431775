#pragma once

#include "LayoutOwner.h"
#include "ScrollTextArea.h"

// The world boss battle's commentary ticker: the clan boss's ticker with world boss lines.
class WorldBossScrollTextArea : public ScrollTextArea {
public:
    using ScrollTextArea::ScrollTextArea;

    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;
};

// One commentary line from the world boss store; without a message the line is empty.
class WorldBossMessageItem : public LayoutSubclass<WorldBossMessageItem, ScrollTextAreaItem> {
public:
    void updateItem(CCTableViewExt* table, unsigned int index) override;
};
