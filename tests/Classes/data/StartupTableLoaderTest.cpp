#include "StartupTableLoader.h"

#include "BlackWords.h"
#include "ConfigDataManager.h"
#include "DropInfoData.h"
#include "TableBundle.h"

#include <gtest/gtest.h>

namespace {

class LoadingScene : public engine::CCObject {
public:
    void onTablesLoaded(engine::CCObject* loader) {
        ++calls;
        finishedBy = loader;
    }
    int calls = 0;
    engine::CCObject* finishedBy = nullptr;
};

TEST(StartupTableLoaderTest, ReadsOneFilePerFrameThenFinishes) {
    TableBundle::writeRaw("zconfig/blackwords.txt", TableBundle::encipher("badword|worse"));
    TableBundle::writeTable("zconfig/role_info.xml", {{{"id", "1"}, {"max_energy", "30"}}});
    TableBundle::writeTable("zconfig/drop_info.xml",
                            {{{"id", "8"}, {"name", "Chest"}, {"icon", "box.png"}, {"type_1", "19"}}});

    engine::CCScheduler scheduler;
    LoadingScene scene;
    StartupTableLoader* loader = StartupTableLoader::create();
    loader->start(&scheduler, &scene, callfuncO_selector(LoadingScene::onTablesLoaded));
    const std::vector<std::string> files = ConfigDataManager::getConfigFileList();
    ASSERT_EQ(files.size(), loader->getTotal());
    EXPECT_EQ(0, loader->getPercent());
    scheduler.update(1.0f / 30);  // a new timer starts counting on its first frame
    EXPECT_EQ(0u, loader->getPosition());

    for (unsigned frame = 1; frame <= files.size(); ++frame) {
        const std::string out = capturedOutput([&] { scheduler.update(1.0f / 30); });
        EXPECT_NE(std::string::npos, out.find("loading filename " + files[frame - 1])) << out;
        EXPECT_EQ(frame, loader->getPosition());
        EXPECT_EQ(static_cast<int>(100.0 * frame / files.size() + 0.5), loader->getPercent());
        EXPECT_EQ(0, scene.calls);
        EXPECT_FALSE(ConfigDataManager::getInstance()->isLoaded());
    }
    EXPECT_EQ(100, loader->getPercent());
    scheduler.update(1.0f / 30);
    EXPECT_EQ(1, scene.calls);
    EXPECT_EQ(loader, scene.finishedBy);
    EXPECT_TRUE(ConfigDataManager::getInstance()->isLoaded());
    scheduler.update(1.0f / 30);
    EXPECT_EQ(1, scene.calls);  // the step has unscheduled itself

    ASSERT_NE(nullptr, ConfigDataManager::getInstance()->getRoleCfg(1));
    EXPECT_EQ(30, ConfigDataManager::getInstance()->getRoleCfg(1)->max_energy);
    const DropInfoData::DropData* drop = DropInfoData::getInstance()->getDropData(8);
    ASSERT_NE(nullptr, drop);
    EXPECT_EQ("box.png", drop->icon);  // the icon is kept as written
    EXPECT_EQ(19, drop->type_1);
    EXPECT_EQ(1, containsBlackWord("a worse name"));
    EXPECT_EQ(0, containsBlackWord("a fine name"));
    EXPECT_EQ(0, loadBlackWords("zconfig/blackwords.txt"));  // loaded once per process
}

TEST(DropInfoDataTest, ReadsAgainOnlyWhenForcedOrNotLoaded) {
    auto* drops = new DropInfoData();
    EXPECT_EQ(nullptr, drops->getDropData(1));
    TableBundle::writeRaw("zconfig/drop_info.xml", "not a table");
    drops->load(false);
    EXPECT_FALSE(drops->isLoaded());

    TableBundle::writeTable("zconfig/drop_info.xml",
                            {{{"id", "1"}, {"name", "first"}}, {{"id", "2"}, {"name", "two"}}});
    drops->load(false);
    ASSERT_TRUE(drops->isLoaded());
    EXPECT_EQ("first", drops->getDropData(1)->name);

    TableBundle::writeTable("zconfig/drop_info.xml", {{{"id", "1"}, {"name", "again"}}});
    drops->load(false);
    EXPECT_EQ("first", drops->getDropData(1)->name);
    drops->load(true);
    EXPECT_EQ("again", drops->getDropData(1)->name);
    EXPECT_EQ("two", drops->getDropData(2)->name);  // a forced reload keeps rows it does not replace
    drops->release();
}

}  // namespace
