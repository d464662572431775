#pragma once

#include "BaseTipDialog.h"
#include "cocoa/CCGeometry.h"

namespace qorv {
struct ArenaAwardCfg;
}

// The arena's award box of a band of ranks: its name, description and the box picture.
class TreasureBoxTip : public LayoutSubclass<TreasureBoxTip, BaseTipDialog> {
public:
    TreasureBoxTip() : LayoutSubclass("TreasureBoxTip") {}

    // Nothing for no row.
    void setAward(const qorv::ArenaAwardCfg* award);
    engine::CCPoint getIconPosition() const;
    void setIconPosition(const engine::CCPoint& position);
};
