#pragma once

#include <cstddef>
#include <vector>

#include "LayoutOwner.h"
#include "base_nodes/CCNode.h"
#include "cocoa/CCGeometry.h"

struct SkillInfo;
namespace engine {
class CCSprite;
namespace extension {
class CCScale9Sprite;
}
}  // namespace engine

// A titled, framed list of talent or strengthen lines, 28 points a line.
class CardItemInfoNode : public LayoutOwner<CardItemInfoNode, engine::CCNode> {
public:
    static const char* layoutFile() { return "ui_ccb/card_info_item_list.ccbi"; }
    static CardItemInfoNode* create();

    bool init() override;

    void setSkillInfos(const std::vector<SkillInfo>& infos);
    void setTitleFrame(const char* frameName);

    // (558, 28 n + 56) for n lines.
    static engine::CCSize listSize(size_t lines);
    // The y of line i (from 0) in a list of that height.
    static float lineY(float listHeight, size_t line);

private:
    CardItemInfoNode();

    engine::extension::CCScale9Sprite* m_pSpriteBG = nullptr;
    engine::CCSprite* m_pSpriteTitle = nullptr;
    engine::CCSize m_listSize;
};
