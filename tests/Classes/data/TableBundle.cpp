#include "TableBundle.h"

#include "ConfigFileCipher.h"
#include "TableCipher.h"
#include "cocoa/CCAutoreleasePool.h"
#include "testsupport/TempDirectory.h"
#include "platform/CCFileUtils.h"

#include <gtest/gtest.h>

const char* const kTestTableKey = "{3C9A71D2-5B4E-4F08-9A6D-E21B7C54F0A9}";

namespace {

TableCipher& testCipher() {
    static TableCipher cipher(kTestTableKey);
    return cipher;
}

TempDirectory& bundleDirectory() {
    static TempDirectory directory;
    return directory;
}

class TableBundleEnvironment : public testing::Environment {
public:
    void SetUp() override {
        engine::CCFileUtils::sharedFileUtils()->setSearchPaths({bundleDirectory().path()});
        setConfigFileCipher(&testCipher());
    }

    void TearDown() override {
        setConfigFileCipher(nullptr);
        engine::CCPoolManager::sharedPoolManager()->pop();
    }
};

testing::Environment* const kEnvironment = testing::AddGlobalTestEnvironment(new TableBundleEnvironment);

}  // namespace

const std::string& TableBundle::path() { return bundleDirectory().path(); }

std::string TableBundle::writeTable(const std::string& name, const std::vector<TableRow>& rows) {
    return writeRaw(name, encipher(tableXml(rows)));
}

std::string TableBundle::writeRaw(const std::string& name, const std::string& bytes) {
    const std::string full = bundleDirectory().file(name);
    EXPECT_TRUE(writeTableFile(full, bytes)) << full;
    return full;
}

std::string TableBundle::encipher(const std::string& plain) { return testCipher().encipher(plain); }

std::string TableBundle::encipherWithKey(const std::string& plain, const std::string& key) {
    return TableCipher(key).encipher(plain);
}
