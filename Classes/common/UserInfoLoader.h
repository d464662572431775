#pragma once

#include "CCBReader/CCSpriteLoader.h"
#include "UserInfo.h"

// Scene-file class "UserInfo".
class UserInfoLoader : public engine::extension::CCSpriteLoader {
public:
    CCB_LOADER_FACTORY(UserInfoLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override { return UserInfo::create(); }
};
