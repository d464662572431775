#ifndef TESTS_ENGINE_COCOA_POOLSCOPE_H
#define TESTS_ENGINE_COCOA_POOLSCOPE_H

#include <gtest/gtest.h>

#include "cocoa/CCAutoreleasePool.h"

// Gives each test a fresh pool stack and drains it afterwards.
class PoolTest : public ::testing::Test {
protected:
    void SetUp() override { engine::CCPoolManager::sharedPoolManager()->push(); }
    void TearDown() override { engine::CCPoolManager::purgePoolManager(); }
    void drain() { engine::CCPoolManager::sharedPoolManager()->pop(); }
};

#endif
