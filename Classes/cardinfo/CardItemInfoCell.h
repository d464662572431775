#pragma once

#include "LayoutOwner.h"
#include "base_nodes/CCNode.h"

struct SkillInfo;
namespace engine {
class CCHtmlTTF;
class CCLabelTTF;
}  // namespace engine

// One talent or strengthen line: its name and its description, coloured by whether it is unlocked.
class CardItemInfoCell : public LayoutOwner<CardItemInfoCell, engine::CCNode> {
public:
    static const char* layoutFile() { return "ui_ccb/card_info_item_list_cell.ccbi"; }
    static CardItemInfoCell* create();

    void setSkillInfo(const SkillInfo& info);

    engine::CCLabelTTF* getNameLabel() const { return m_pLabelName; }
    engine::CCHtmlTTF* getDescLabel() const { return m_pLabelDesc; }

private:
    CardItemInfoCell();
    bool load();

    engine::CCLabelTTF* m_pLabelName = nullptr;
    engine::CCHtmlTTF* m_pLabelDesc = nullptr;
};
