// The assembled client's features register, between them, the client's scene names with their page
// classes, each once, and the navigation rows with the switches they always made.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "SceneManager.h"
#include "SimpleAudioEngine.h"
#include "testsupport/ClientScenes.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/TestPaths.h"
#include "testsupport/UIDriver.h"

namespace {

std::string sceneText(const char* scene) { return scene ? scene : "(none)"; }

class SceneTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        options.home = home.file("home");
        options.headless = true;
        options.bundle = TestPaths::demoBundle();
        ASSERT_TRUE(driver.start(options)) << driver.lastError();
    }
    void TearDown() override {
        driver.stop();
        audio::SimpleAudioEngine::end();
    }

    TempDirectory home;
    ClientOptions options;
    testsupport::UIDriver driver;
};

TEST_F(SceneTablesTest, TheFeaturesRegisterTheClientsSceneNamesEachOnceWithTheirPageClasses) {
    std::map<std::string, std::string> expected;
    for (const testsupport::ClientScene& entry : testsupport::kClientScenes)
        expected.emplace(entry.name, entry.pageClass);
    ASSERT_EQ(expected.size(), 78u);
    const std::vector<SceneRegistryEntry>& registry = SceneManager::getInstance()->getRegistry();
    std::set<std::string> registered;
    for (const SceneRegistryEntry& entry : registry) {
        SCOPED_TRACE(entry.name);
        EXPECT_TRUE(registered.insert(entry.name).second) << "registered twice";
        auto known = expected.find(entry.name);
        if (known == expected.end())
            ADD_FAILURE() << "not a scene of the client";
        else
            EXPECT_EQ(entry.pageClass, known->second);
        EXPECT_TRUE(SceneManager::getInstance()->isRegistered(entry.name));
    }
    for (const auto& entry : expected)
        EXPECT_TRUE(registered.count(entry.first)) << entry.first << " is not registered";
}

TEST_F(SceneTablesTest, TheFeaturesRegisterTheNavigationRowsOfTheOneTable) {
    std::map<int, SceneNavigation> registered;
    for (const SceneNavigation& row : SceneManager::getInstance()->getNavigation()) registered.emplace(row.id, row);
    for (const SceneNavigation& expected : testsupport::kClientNavigation) {
        SCOPED_TRACE(expected.id);
        auto row = registered.find(expected.id);
        if (row == registered.end()) {
            ADD_FAILURE() << "no row";
            continue;
        }
        EXPECT_EQ(row->second.mode, expected.mode);
        EXPECT_EQ(sceneText(row->second.scene), sceneText(expected.scene));
        EXPECT_EQ(row->second.noMenu, expected.noMenu);
        // Every row's scene has its page.
        if (expected.scene) EXPECT_TRUE(SceneManager::getInstance()->isRegistered(expected.scene));
        registered.erase(row);
    }
    for (const auto& row : registered) ADD_FAILURE() << "a row the one table did not hold: " << row.first;
}

}  // namespace
