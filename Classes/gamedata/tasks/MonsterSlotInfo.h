#pragma once

#include <string>

// The look of a copy's monster: its name and the images of its first knight.
struct MonsterShowInfo {
    std::string name;
    std::string iconPath;
    std::string picPath;
    std::string other1Path;
};

// One of a chapter's five fights as the copy page shows it.
struct MonsterSlotInfo : MonsterShowInfo {
    int status = 0;
    int type = 0;
};
