// What a tip or an alert shows a player comes from the game's words: no call that shows one is given
// a text written in the code.
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace {

// A call of a tip, tips, alert or message-box function whose first argument starts with a literal.
const std::regex kLiteralShown(R"(\b(show\w*(Tip|Tips|Alert|Confirm)|\w*MessageBox)\s*\(\s*")");

std::vector<std::string> literalsShownIn(const std::string& text) {
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kLiteralShown); it != std::sregex_iterator(); ++it)
        found.push_back(
            text.substr(size_t(it->position()), text.find('\n', size_t(it->position())) - size_t(it->position())));
    return found;
}

}  // namespace

TEST(PlayerTextsTest, TheScanFindsALiteralShownAndPassesAWord) {
    EXPECT_EQ(literalsShownIn("    showTip(\"login failed!!!\");\n").size(), 1u);
    EXPECT_EQ(literalsShownIn("return showMessageTips( \"Buy Item Failed.\");\n").size(), 1u);
    EXPECT_EQ(literalsShownIn("services().showAlert(\"cannot parse\", m, \"Try Again\");\n").size(), 1u);
    EXPECT_EQ(literalsShownIn("CCMessageBox(\"oops\", \"title\");\n").size(), 1u);
    EXPECT_TRUE(literalsShownIn("showTip(text(43091));\nCCLog(\"a developer line\");\n").empty());
}

TEST(PlayerTextsTest, TipsAndAlertsShowTheGamesWords) {
    for (const char* tree : {"/Classes", "/frame", "/TulmFramework"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(TestPaths::sourceDir() + tree)) {
            if (entry.path().extension() != ".cpp") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (const std::string& call : literalsShownIn(text)) ADD_FAILURE() << entry.path() << ": " << call;
        }
    }
}
