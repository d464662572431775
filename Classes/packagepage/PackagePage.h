#pragma once

#include "BagListPage.h"

namespace engine {
class CCScene;
}

// The bag: every card of the player in five tabs, one row a card, leading to its information,
// strengthening, exchange for fragments and reincarnation.
class PackagePage : public BagListPage {
public:
    static const char* layoutFile() { return "ui_ccb/baglistpage.ccbi"; }

    static PackagePage* create();
    static engine::CCScene* scene();

private:
    friend class ListPageSupport;
    PackagePage() : BagListPage("PackagePage", layoutFile()) {}
};
