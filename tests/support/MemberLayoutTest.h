#pragma once

#include <gtest/gtest.h>

#include "testsupport/CCBTestSupport.h"
#include "Foundation/Log.h"
#include "cocoa/CCAutoreleasePool.h"
#include "testsupport/SceneTestSupport.h"
#include "testsupport/TempDirectory.h"

#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// A test of how a class binds its layout's members, on small layouts the test writes: a director
// with its view, a fresh autorelease pool and the log at info level for each test, a directory
// for the layouts, and what the log says while the class is made (the layouts' nodes: `ccbtest`).
class MemberLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(directorWithLaunchView(), nullptr);
        engine::CCPoolManager::sharedPoolManager()->push();
        m_level = Log::level();
        Log::setLevel(LogLevel::Debug);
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

    // A layout of the children under a layer, written to the test's directory under the name.
    std::string layout(const std::string& name, std::vector<ccbwriter::Node> children) {
        ccbwriter::Document document;
        document.root.className = "CCLayer";
        document.root.children = std::move(children);
        const std::string path = dir.file(name);
        EXPECT_TRUE(ccbwriter::writeFile(document, path));
        return path;
    }

    TempDirectory dir;
    std::string logged;

private:
    LogLevel m_level = LogLevel::Notice;
};

}  // namespace testsupport
