#pragma once

#include "cocoa/CCObject.h"

#include <string>
#include <vector>

// One entry of a map list.
struct MapItem {
    std::string name;
    std::string bgImage;
    std::string nameImage;
    std::string iconImage;
    int frontMapId = 0;
    bool isOpen = false;
    // What a tap passes on: in the copy lists the id of the map's chapter.
    int id = 0;
    bool isComplete = false;
    int openLevel = 0;
};

// The contents of one map list: its entries, its title and the notification a tap posts.
class MapData : public engine::CCObject {
public:
    int notifyId = 0;
    bool isDungeon = false;
    int titleTextId = 0;
    std::vector<MapItem> items;
};
