#pragma once

#include <string>

struct CardCfg;
struct HeroCfg;
class CardInfo;
class CCAsynImageLoader;
class CCProgress;
namespace engine {
class CCLabelTTF;
class CCNode;
class CCSprite;
}  // namespace engine

// The members of a card block: picture on its star frame, level and experience, attack and defence
// or value, stars, kind label, reincarnation mark, name and description. A null member is skipped.
struct CardBlockMembers {
    engine::CCNode* avatarNode = nullptr;
    CCProgress* expProgress = nullptr;
    engine::CCLabelTTF* level = nullptr;
    engine::CCSprite* attackIcon = nullptr;
    engine::CCSprite* defenseIcon = nullptr;
    engine::CCLabelTTF* attackValue = nullptr;
    engine::CCLabelTTF* defenseValue = nullptr;
    engine::CCNode* starNode = nullptr;
    engine::CCSprite* faction = nullptr;
    engine::CCSprite* recarnateLevel = nullptr;
    engine::CCLabelTTF* name = nullptr;
    engine::CCLabelTTF* desc = nullptr;
};

// Fills a card block from a table row or from an owned card; the card information dialog and the
// scrolling dialog's avatar node share it.
class CardBlockView {
public:
    static constexpr int kFrameTag = 1;
    static constexpr int kPictureTag = 2;

    // The row at level 1: initial ranges or value, no experience yet, and its description.
    static void showCardCfg(const CardBlockMembers& members, const CardCfg* cfg, CCAsynImageLoader* loader);
    // The card's level, experience and values over a block that shows its row.
    static void showCardState(const CardBlockMembers& members, const CardInfo* card);
    // Stars 1 to 5 of the node visible up to the count.
    static void showStars(engine::CCNode* starNode, int star);
    // The large star frame (tag 1) and the picture (tag 2) in the avatar node.
    static void showPicture(engine::CCNode* avatarNode, int star, const std::string& picture,
                            CCAsynImageLoader* loader);

    // "%d-%d" of the row's initial attack or defence scaled by its coefficient.
    static std::string initialAttackText(const HeroCfg& hero);
    static std::string initialDefendText(const HeroCfg& hero);
    // The value text of equipment: the value string for types 1 and 2, the comment otherwise.
    static std::string equipmentValueText(int valueType, int value);

private:
    static std::string scaledRange(int low, int high, float coefficient);
    static void showValue(const CardBlockMembers& members, int valueType, int value);
    static void setFrame(engine::CCSprite* sprite, const std::string& frameName);
};
