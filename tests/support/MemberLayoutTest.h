#pragma once

#include <gtest/gtest.h>

#include "CCBWriter.h"
#include "Foundation/Log.h"
#include "cocoa/CCAutoreleasePool.h"
#include "testsupport/SceneTestSupport.h"
#include "testsupport/TempDirectory.h"

#include <string>

namespace testsupport {

// A node of the class that the layout binds to its owner's member of the name.
inline ccbwriter::Node ownerMember(const std::string& className, const std::string& name) {
    ccbwriter::Node node;
    node.className = className;
    node.memberType = 2;
    node.memberName = name;
    return node;
}

// A test of how a class binds its layout's members, on small layouts the test writes: a director
// with its view, a fresh autorelease pool and the log at info level for each test, a directory
// for the layouts, and what the log says while the class is made.
class MemberLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(directorWithLaunchView(), nullptr);
        engine::CCPoolManager::sharedPoolManager()->push();
        m_level = Log::level();
        Log::setLevel(LogLevel::Info);
    }
    void TearDown() override {
        Log::setLevel(m_level);
        engine::CCPoolManager::sharedPoolManager()->pop();
    }

    // What make answers, with the log it wrote left in `logged`.
    template <class Make>
    auto logging(Make make) {
        testing::internal::CaptureStderr();
        auto made = make();
        logged = testing::internal::GetCapturedStderr();
        return made;
    }

    TempDirectory dir;
    std::string logged;

private:
    LogLevel m_level = LogLevel::Notice;
};

}  // namespace testsupport
