#include <gtest/gtest.h>

#include "script_support/CCScriptSupport.h"
#include "testsupport/PoolScope.h"

using namespace engine;

using CCScriptSupportTest = PoolTest;

TEST_F(CCScriptSupportTest, NoEngineIsInstalledAndEntryIdsCountUp) {
    EXPECT_EQ(CCScriptEngineManager::sharedManager()->getScriptEngine(), nullptr);
    CCTouchScriptHandlerEntry* a = CCTouchScriptHandlerEntry::create(11, true, -3, false);
    CCTouchScriptHandlerEntry* b = CCTouchScriptHandlerEntry::create(12, false, 0, true);
    CCTouchScriptHandlerEntry* c = CCTouchScriptHandlerEntry::create(13, false, 0, true);
    EXPECT_EQ(b->getEntryId(), a->getEntryId() + 1);
    EXPECT_EQ(c->getEntryId(), b->getEntryId() + 1);
    EXPECT_EQ(a->getHandler(), 11);
    EXPECT_TRUE(a->isMultiTouches());
    EXPECT_EQ(a->getPriority(), -3);
    EXPECT_TRUE(b->getSwallowsTouches());
}
