#include "FriendScenes.h"

#include "FriendLineupDialog.h"
#include "FriendListLayer.h"
#include "LeaveMessageDialog.h"
#include "PlayerDialogs.h"
#include "NotificationIds.h"
#include "SceneManager.h"
#include "SearchFriendListLayer.h"

void registerFriendScenes(SceneManager& scenes) {
    scenes.registerScene("friendpage", "FriendListLayer", FriendListLayer::scene);
    scenes.registerScene("searchfriendpage", "SearchFriendListLayer", SearchFriendListLayer::scene);
    scenes.registerNavigation({
        {kOpenFriendPage, SceneManager::kReplace, "friendpage", false},
        {kOpenFriendSearch, SceneManager::kPush, "searchfriendpage", false},
        {kLeaveFriendSearch, SceneManager::kPop, nullptr, false},
    });
    PlayerDialogs::setOpener(PlayerDialogs::Kind::RankedLineup,
                             [](uint32_t roleId) { FriendLineupDialog::openForRankedPlayer(roleId); });
    PlayerDialogs::setOpener(PlayerDialogs::Kind::LeaveMessage,
                             [](uint32_t roleId) { LeaveMessageDialog::openShown(roleId); });
}
