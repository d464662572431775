#include "utilities/NodeTree.h"

#include "Foundation/Log.h"
#include "base_nodes/CCNode.h"
#include "cocoa/CCAutoreleasePool.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

TEST(NodeTreeTest, WalksEveryChildWithItsDepth) {
    engine::CCPoolManager::sharedPoolManager()->push();
    engine::CCNode* root = engine::CCNode::create();
    engine::CCNode* child = engine::CCNode::create();
    engine::CCNode* grandchild = engine::CCNode::create();
    root->setTag(1);
    child->setTag(2);
    grandchild->setTag(3);
    child->addChild(grandchild);
    root->addChild(child);
    root->addChild(engine::CCNode::create(), 0, 4);

    const LogLevel level = Log::level();
    Log::setLevel(LogLevel::Debug);
    testing::internal::CaptureStderr();
    dumpNodeTree(root, 0);
    dumpNodeTree(nullptr, 0);
    std::string out = testing::internal::GetCapturedStderr();
    Log::setLevel(level);
    // Each line's message, without the log's time stamp, program and level.
    out = std::regex_replace(out, std::regex("[^\n]*\\] debug: "), "");
#ifndef NDEBUG
    EXPECT_EQ(
        "Engine: node tag 1, 2 children\n"
        "Engine:   node tag 2, 1 children\n"
        "Engine:     node tag 3, 0 children\n"
        "Engine:   node tag 4, 0 children\n",
        out);
#else
    EXPECT_EQ("", out);
#endif
    engine::CCPoolManager::purgePoolManager();
}

}  // namespace
