#pragma once

#include <string>

struct CardCfg;

// Texts of equipment values by value type, and the image names of card frames, faction and
// reincarnation marks, kind labels and value-type icons. An empty image name means no image.
class CardAttributeUnit {
public:
    // Frames by star count; a count outside 1 to 5 gets the one-star frame.
    static std::string getCardBgByStar(int star);
    static std::string getMiddleCardBgByStar(int star);
    static std::string getSmallCardBgByStar(int star);
    static std::string getFactionSpriteName(int faction);
    static std::string getReincarnateLevelSpriteName(int level);
    static std::string getReincarnateLevelBigSpriteName(int level);
    // The faction word of a knight, the kind word of equipment and knight skills.
    static std::string getFactionBigSpriteName(const CardCfg* cfg);
    static std::string getEquipAttributeIconNameByType(int type);
    // 1 the attack icon, 2 the defence icon, any other type the equipment icon of that type.
    static std::string getKnightAttributeIconNameByType(int type);

    static std::string getEquipmentValueString(int type, int value);
    static std::string getEquipmentValueTypeComment(int type);
    static std::string getEquipmentValueComment(int type, int value);

private:
    static bool isPercent(int type) { return type >= 3 && type <= 12; }
};
