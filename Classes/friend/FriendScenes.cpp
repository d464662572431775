#include "FriendScenes.h"

#include "FriendListLayer.h"
#include "SceneManager.h"
#include "SearchFriendListLayer.h"

void registerFriendScenes(SceneManager& scenes) {
    scenes.registerScene("friendpage", FriendListLayer::scene);
    scenes.registerScene("searchfriendpage", SearchFriendListLayer::scene);
}
