#include "ServerEntry.h"

#include "ServerCfgData.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"

using namespace engine;

namespace {

const int kNewServer = 1;
const char* const kNewSign = "login_new_sign.png";
const char* const kBusySign = "login_fire_sign.png";

}  // namespace

void showServerInEntry(const ServerCfgData* server, CCLabelTTF* label, CCSprite* sign, CCMenuItem* button) {
    label->setString(server ? server->name.c_str() : "");
    sign->setVisible(server != nullptr);
    button->setVisible(server != nullptr);
    if (!server) return;
    const char* frameName = server->state == kNewServer ? kNewSign : kBusySign;
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName))
        sign->setDisplayFrame(frame);
    else
        CCLogError("ServerListPage: no sprite frame %s", frameName);
    button->setTag(server->id);
}
