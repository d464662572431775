#include "TreasureBoxTip.h"

#include "AreanAwardConfigTable.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"

using namespace engine;

namespace {

const char* kBoxFrame = "arena_wealth_box.png";

}  // namespace

void TreasureBoxTip::setAward(const qorv::ArenaAwardCfg* award) {
    if (!award) return;
    getNameLabel()->setString(award->name.c_str());
    getDescLabel()->setString(award->comment.c_str());
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(kBoxFrame))
        getIconSprite()->setDisplayFrame(frame);
}

CCPoint TreasureBoxTip::getIconPosition() const { return getIconSprite()->getPosition(); }

void TreasureBoxTip::setIconPosition(const CCPoint& position) { getIconSprite()->setPosition(position); }
