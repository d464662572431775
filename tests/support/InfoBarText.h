#pragma once

#include "UserInfo.h"
#include "cocoa/CCArray.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "testsupport/UIDriver.h"

#include <string>
#include <vector>

namespace testsupport {

// The player's information bar of the running scene, or null.
inline UserInfo* infoBar(UIDriver& driver) {
    std::vector<engine::CCNode*> pending;
    if (engine::CCScene* scene = driver.runningScene()) pending.push_back(scene);
    for (size_t i = 0; i < pending.size(); ++i) {
        if (auto* bar = dynamic_cast<UserInfo*>(pending[i])) return bar;
        for (unsigned c = 0; c < pending[i]->getChildrenCount(); ++c)
            pending.push_back(static_cast<engine::CCNode*>(pending[i]->getChildren()->objectAtIndex(c)));
    }
    return nullptr;
}

// The text the information bar of the running scene shows in the member ("money", "lv", ...), as a
// player reads it; empty when the scene has no bar.
inline std::string infoBarText(UIDriver& driver, const char* member) {
    UserInfo* bar = infoBar(driver);
    return bar ? UIDriver::labelText(driver.findByMemberUnder(bar, member)) : "";
}

}  // namespace testsupport
