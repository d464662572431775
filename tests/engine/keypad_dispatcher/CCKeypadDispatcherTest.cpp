#include <gtest/gtest.h>

#include "cocoa/CCArray.h"
#include "cocoa/CCAutoreleasePool.h"
#include "keypad_dispatcher/CCKeypadDelegate.h"
#include "keypad_dispatcher/CCKeypadDispatcher.h"
#include "keypad_dispatcher/CCKeypadHandler.h"

using namespace engine;

namespace {

class Keys : public CCObject, public CCKeypadDelegate {};

TEST(CCKeypadDispatcherTest, EveryAddIsARegistrationAndRemoveTakesOne) {
    CCKeypadDispatcher* dispatcher = new CCKeypadDispatcher();
    Keys* keys = new Keys();
    dispatcher->addDelegate(keys);
    dispatcher->addDelegate(keys);
    dispatcher->addDelegate(nullptr);
    EXPECT_EQ(dispatcher->getDelegates()->count(), 2u);
    EXPECT_EQ(keys->retainCount(), 3u) << "each handler keeps the delegate";

    dispatcher->removeDelegate(keys);
    EXPECT_EQ(dispatcher->getDelegates()->count(), 1u);
    CCKeypadHandler* left = static_cast<CCKeypadHandler*>(dispatcher->getDelegates()->objectAtIndex(0));
    EXPECT_EQ(left->getDelegate(), keys);

    dispatcher->release();
    CCPoolManager::sharedPoolManager()->pop();
    EXPECT_EQ(keys->retainCount(), 1u);
    keys->release();
}

}  // namespace
