#pragma once

#include <array>
#include <string>
#include <vector>

struct CardCfg;
class CardInfo;
class SlotInfo;
namespace engine {
class CCNode;
}

// One of the five combo and skill rows of a card: its name in the active or inactive colour and
// its rich text.
struct CardSkillRow {
    bool shown = false;
    bool active = false;
    std::string name;
    std::string richText;
};

// The combo and skill rows of the card information dialog and the scrolling dialog's combo node:
// a knight row's combos first (coloured by the slot's combo records), then the skills.
class CardSkillRows {
public:
    static constexpr int kRowCount = 5;
    static constexpr int kRichTextTag = 1;
    static constexpr int kNameTag = 2;
    using Present = std::array<bool, kRowCount>;

    // The rows for the row children present; an absent child takes neither a combo nor a skill.
    static std::vector<CardSkillRow> build(const CardInfo* card, const CardCfg* cfg, const SlotInfo* slot,
                                           const Present& present = allPresent());
    // Fills the children tagged 1 to 5 of the root; null root or row does nothing.
    static void show(engine::CCNode* skillRoot, const CardInfo* card, const CardCfg* cfg, const SlotInfo* slot);
    // A knight row with at least one of its five associations in the table.
    static bool hasCombos(const CardCfg* cfg);
    // "<font color=\"colour\">text</font>"
    static std::string fontText(const char* colour, const std::string& text);
    static Present allPresent() { return {true, true, true, true, true}; }
};
