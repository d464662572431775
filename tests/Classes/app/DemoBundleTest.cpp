#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "CCScheduler.h"
#include "ConfigDataManager.h"
#include "testsupport/DemoBundle.h"
#include "DropInfoData.h"
#include "FileCryptoUtility.h"
#include "QorvLanguage.h"
#include "StartupTableLoader.h"
#include "ios/CDOpenALSupport.h"
#include "platform/CCImage.h"
#include "platform/CCFileUtils.h"
#include "testsupport/TestPaths.h"

namespace {

using engine::CCObject;

class Finished : public CCObject {
public:
    void onLoaded(CCObject*) { done = true; }
    bool done = false;
};

// The plain text of an enciphered bundle file.
std::string deciphered(const std::string& name) {
    unsigned long size = 0;
    unsigned char* bytes = engine::CCFileUtils::sharedFileUtils()->getFileData(
        engine::CCFileUtils::sharedFileUtils()->fullPathForFilename(name.c_str()).c_str(), "rb", &size);
    unsigned char* plain = nullptr;
    unsigned long length = 0;
    const int ok = bytes ? FileCryptoUtility::getInstance()->decrypt(bytes, size, &plain, &length) : 0;
    delete[] bytes;
    std::string text = ok ? std::string(reinterpret_cast<char*>(plain), length) : "";
    delete[] plain;
    return text;
}

TEST(DemoBundleTest, StartupListLoadsWithoutAnErrorAndTheRowsAgree) {
    useDemoBundle();
    engine::CCScheduler scheduler;
    Finished scene;
    StartupTableLoader* loader = StartupTableLoader::create();
    testing::internal::CaptureStderr();
    loader->start(&scheduler, &scene, callfuncO_selector(Finished::onLoaded));
    for (unsigned frame = 0; frame <= loader->getTotal() + 1 && !scene.done; ++frame) scheduler.update(1.0f / 30);
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(scene.done) << log;
    EXPECT_EQ(log.find("error"), std::string::npos) << log;
    EXPECT_EQ(log.find("can't"), std::string::npos) << log;

    ConfigDataManager* tables = ConfigDataManager::getInstance();
    for (unsigned id = 1; id <= 10; ++id) EXPECT_NE(tables->getRoleCfg(id), nullptr) << "level " << id;
    ASSERT_NE(tables->getHeroCfg(1001), nullptr);
    EXPECT_EQ(tables->getHeroCfg(1001)->name, "Arthur");
    for (unsigned id = 1001; id <= 1012; ++id) {
        const HeroCfg* knight = tables->getHeroCfg(id);
        ASSERT_NE(knight, nullptr) << id;
        EXPECT_NE(tables->getSkillCfg(knight->skill_info_id_1), nullptr) << "the skill of knight " << id;
    }
    for (unsigned id = 4001; id <= 4012; ++id) EXPECT_NE(tables->getEquipmentCfg(id), nullptr) << id;
    ASSERT_FALSE(tables->getTaskCfgs().empty());
    for (const auto& task : tables->getTaskCfgs()) {
        const ChapterCfg* chapter = tables->getChapterCfg(task.second->chapter_id);
        ASSERT_NE(chapter, nullptr) << "the chapter of task " << task.first;
        EXPECT_NE(tables->getMapCfg(chapter->map_id), nullptr) << "the map of chapter " << chapter->id;
    }
    EXPECT_NE(tables->getGameItemCfg(5001), nullptr);
    EXPECT_NE(tables->getSaleItemCfg(6001), nullptr);
    EXPECT_NE(tables->getAwardCfg(1), nullptr);
    EXPECT_NE(DropInfoData::getInstance()->getDropData(1), nullptr);
    EXPECT_EQ(QorvLanguage::getInstance()->getText(1), "Welcome to the demo realm");
    EXPECT_FALSE(QorvLanguage::getInstance()->getErrorText(1).empty());
}

TEST(DemoBundleTest, NameListsAreEncipheredWithAByteOrderMark) {
    useDemoBundle();
    for (const char* name : {"zconfig/name.lst", "zconfig/surnname.lst"}) {
        const std::string text = deciphered(name);
        ASSERT_GT(text.size(), 3u) << name;
        EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF") << name;
        EXPECT_EQ(text.back(), ',') << name << ": the last entry ends with its separator";
    }
}

TEST(DemoBundleTest, EverySoundOfTheSoundTableDecodes) {
    const std::filesystem::path sounds = TestPaths::demoBundle() + "/sound";
    unsigned count = 0;
    for (const auto& file : std::filesystem::directory_iterator(sounds)) {
        audio::ios::CDAudioData data;
        EXPECT_TRUE(audio::ios::CDGetOpenALAudioData(file.path().string(), &data)) << file.path();
        EXPECT_EQ(data.frequency, 22050) << file.path();
        EXPECT_GT(data.size, 22050 * 2 / 10) << file.path() << ": at least a tenth of a second";
        ++count;
    }
    EXPECT_EQ(count, 33u) << "the sound table names 33 files";
}

TEST(DemoBundleTest, ImagesWithTheMineSuffixDecodeByContent) {
    useDemoBundle();
    const struct {
        const char* name;
        int width, height;
    } images[] = {{"mainresource/icon/knight/1001.png.mine", 96, 96},
                  {"mainresource/pic/knight/1001.jpg.mine", 320, 480},
                  {"mainresource/bg_start.jpg", 640, 960}};
    for (const auto& expected : images) {
        engine::CCImage image;
        const std::string path = engine::CCFileUtils::sharedFileUtils()->fullPathForFilename(expected.name);
        ASSERT_TRUE(image.initWithImageFile(path.c_str(), engine::CCImage::kFmtUnKnown)) << expected.name;
        EXPECT_EQ(image.getWidth(), expected.width) << expected.name;
        EXPECT_EQ(image.getHeight(), expected.height) << expected.name;
    }
}

// The SDK's panels load their pictures by name from its resource folder: every name its sources
// spell is in the demo bundle, or the panel draws without its background, logo or fields.
TEST(DemoBundleTest, EveryPictureTheSdkNamesIsInItsResourceFolder) {
    namespace fs = std::filesystem;
    const std::regex picture("\"([A-Za-z0-9_]+\\.png)\"");
    std::set<std::string> names;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(fs::path(TestPaths::sourceDir()) / "TulmFramework")) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator it(source.begin(), source.end(), picture), end; it != end; ++it)
            names.insert((*it)[1]);
    }
    EXPECT_GT(names.size(), 40u) << "the login, recovery, assistant and pay panels name their pictures";
    const fs::path folder = fs::path(TestPaths::demoBundle()) / "harnviksdkresources.bundle";
    for (const std::string& name : names) EXPECT_TRUE(fs::exists(folder / name)) << name;
}

}  // namespace
