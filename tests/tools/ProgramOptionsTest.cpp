// The programs a person starts answer --help, --version and a bad option as Linux programs do.
#include "testsupport/TempDirectory.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sys/stat.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the program with the arguments and collects both of its outputs and its exit status.
Outcome run(const std::string& program, const std::vector<std::string>& arguments) {
    Outcome outcome;
    int out[2], err[2];
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return outcome;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(err[1]);
    pollfd fds[] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* texts[] = {&outcome.out, &outcome.err};
    for (int open = spawned ? 2 : 0; open > 0 && poll(fds, 2, -1) > 0;) {
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !fds[i].revents) continue;
            char buffer[4096];
            const ssize_t length = read(fds[i].fd, buffer, sizeof buffer);
            if (length > 0) {
                texts[i]->append(buffer, size_t(length));
                continue;
            }
            close(fds[i].fd);
            fds[i].fd = -1;
            --open;
        }
    }
    for (const pollfd& fd : fds)
        if (fd.fd >= 0) close(fd.fd);
    int status = 0;
    if (spawned && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
    return outcome;
}

std::string lineCount(const std::string& text) {
    size_t lines = 0;
    for (char c : text) lines += c == '\n';
    return std::to_string(lines);
}

struct Program {
    const char* name;
    const char* path;
};

const Program kPrograms[] = {
    {"cardclient", "/Classes/app/cardclient"},
    {"devserver", "/tools/devserver"},
    {"demo_tour", "/tests/support/demo_tour"},
};

TEST(ProgramOptionsTest, AnswersHelpVersionAndBadOptions) {
    for (const Program& program : kPrograms) {
        SCOPED_TRACE(program.name);
        const std::string path = TestPaths::binaryDir() + program.path;
        ASSERT_EQ(access(path.c_str(), X_OK), 0) << path << " is not built";
        for (const char* help : {"--help", "-h"}) {
            const Outcome outcome = run(path, {help});
            EXPECT_EQ(outcome.status, 0) << help;
            EXPECT_EQ(outcome.out.rfind(std::string("usage: ") + program.name + " ", 0), 0u) << outcome.out;
            EXPECT_NE(outcome.out.find("--version"), std::string::npos);
            EXPECT_EQ(outcome.err, "");
        }
        const Outcome version = run(path, {"--version"});
        EXPECT_EQ(version.status, 0);
        EXPECT_EQ(version.out, std::string(program.name) + " 0.1\n");
        EXPECT_EQ(version.err, "");
        const struct {
            std::vector<std::string> arguments;
            const char* told;
        } refused[] = {
            {{"--no-such-option"}, "unknown option --no-such-option"},
            {{"-q"}, "unknown option -q"},
            {{"--world"}, nullptr},
            {{"stray"}, "unexpected argument stray"},
        };
        for (const auto& bad : refused) {
            const Outcome outcome = run(path, bad.arguments);
            EXPECT_EQ(outcome.status, 2) << bad.arguments[0];
            EXPECT_EQ(outcome.out, "") << bad.arguments[0];
            EXPECT_EQ(lineCount(outcome.err), "1") << outcome.err;
            EXPECT_EQ(outcome.err.rfind(std::string(program.name) + ": ", 0), 0u) << outcome.err;
            if (bad.told) EXPECT_NE(outcome.err.find(bad.told), std::string::npos) << outcome.err;
        }
    }
}

TEST(ProgramOptionsTest, DevServerRefusesAPortOutOfRange) {
    const std::string server = TestPaths::binaryDir() + "/tools/devserver";
    const struct {
        std::vector<std::string> arguments;
        const char* told;
    } cases[] = {
        {{"--game-port", "0"}, "devserver: --game-port needs a port from 1 to 65535, not 0"},
        {{"--web-port", "65536"}, "devserver: --web-port needs a port from 1 to 65535, not 65536"},
        {{"--game-port", "http"}, "devserver: --game-port needs a port from 1 to 65535, not http"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = run(server, c.arguments);
        EXPECT_EQ(outcome.status, 2) << c.told;
        EXPECT_EQ(outcome.err.rfind(c.told, 0), 0u) << outcome.err;
        EXPECT_EQ(lineCount(outcome.err), "1") << outcome.err;
    }
}

TEST(ProgramOptionsTest, ClientRefusesABadValue) {
    const std::string client = TestPaths::binaryDir() + "/Classes/app/cardclient";
    const struct {
        std::vector<std::string> arguments;
        const char* told;
    } cases[] = {
        {{"--frames", "many"}, "cardclient: --frames needs a positive count, not many"},
        {{"--frames"}, "cardclient: option --frames needs a value"},
        {{"--bundle="}, "cardclient: --bundle needs a value"},
        {{"--log-level", "loud"}, "cardclient: --log-level is one of error, warning, notice, info, debug, not loud"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = run(client, c.arguments);
        EXPECT_EQ(outcome.status, 2) << c.told;
        EXPECT_EQ(outcome.err.rfind(c.told, 0), 0u) << outcome.err;
        EXPECT_EQ(lineCount(outcome.err), "1") << outcome.err;
    }
}

// The scripts a person starts answer --help and --version and refuse a bad argument with exit 2,
// each before it installs or builds anything: scripts/run is given a build tree that must stay
// unmade.
TEST(ProgramOptionsTest, ScriptsAnswerAndRefuseBeforeTheyBuild) {
    const std::string root = TestPaths::sourceDir();
    const std::string tree = TestPaths::binaryDir() + "/tests/never_built";
    setenv("BUILD_DIR", tree.c_str(), 1);
    const struct {
        const char* path;
        const char* bad;
    } scripts[] = {
        {"scripts/run", "--bogus"},
        {"scripts/run", "stray"},
        {"scripts/run", "--frames"},
        {".ci/run", "--help-me"},
        {"scripts/check-format", "now"},
        {"scripts/install-deps.sh", "-y"},
        {"scripts/fuzz", "--bogus"},
        {"scripts/bench", "--bogus"},
        {"scripts/feature-links", "--bogus"},
        {"scripts/notification-ids", "--bogus"},
        {"scripts/check-skeleton", "--bogus"},
        {"scripts/check-notifications", "--bogus"},
        {"scripts/check-include-circles", "--bogus"},
    };
    for (const auto& script : scripts) {
        SCOPED_TRACE(std::string(script.path) + " " + script.bad);
        const std::string path = root + "/" + script.path;
        const std::string name = path.substr(path.rfind('/') + 1);
        const Outcome help = run(path, {"--help"});
        EXPECT_EQ(help.status, 0);
        EXPECT_NE(help.out, "");
        const Outcome version = run(path, {"--version"});
        EXPECT_EQ(version.status, 0);
        EXPECT_EQ(version.out, name + " 0.1\n");
        const Outcome refused = run(path, {script.bad});
        EXPECT_EQ(refused.status, 2) << refused.out << refused.err;
        EXPECT_EQ(refused.out.find("Building"), std::string::npos) << refused.out;
        struct stat info {};
        EXPECT_NE(stat(tree.c_str(), &info), 0) << "the refused call made its build tree";
    }
    unsetenv("BUILD_DIR");
}

// scripts/run checks the client's options itself before it builds: it knows every one the client
// takes.
TEST(ProgramOptionsTest, ScriptsRunKnowsEveryClientOption) {
    const Outcome help = run(TestPaths::binaryDir() + "/Classes/app/cardclient", {"--help"});
    ASSERT_EQ(help.status, 0);
    std::ifstream file(TestPaths::sourceDir() + "/scripts/run");
    const std::string script{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const std::regex option("\n  (--[a-z-]+)");
    std::set<std::string> options;
    for (std::sregex_iterator i(help.out.begin(), help.out.end(), option), end; i != end; ++i) options.insert((*i)[1]);
    EXPECT_GE(options.size(), 8u) << help.out;
    for (const std::string& name : options) {
        if (name == "--help" || name == "--version") continue;
        EXPECT_NE(script.find(name), std::string::npos) << name << " is not known to scripts/run";
    }
}

// scripts/run --platform-sdk puts the platform's keys into the home the client plays in: the one
// the script gives it, or the one a person passes on with --home, which the client takes instead.
TEST(ProgramOptionsTest, ScriptsRunProvisionsTheHomeTheClientPlaysIn) {
    const struct {
        std::vector<std::string> options;
        const char* home;
    } cases[] = {
        {{}, "build/release/home"},
        {{"--frames", "30", "--home", "/tmp/mine"}, "/tmp/mine"},
        {{"--home", "/tmp/first", "--log-level", "info", "--home=/tmp/last"}, "/tmp/last"},
    };
    for (const auto& c : cases) {
        const std::string call = "source '" + TestPaths::sourceDir() + "/scripts/common.sh' && client_home \"$@\"";
        std::vector<std::string> arguments{"-c", call, "client_home", "build/release/home"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const Outcome outcome = run("/bin/bash", arguments);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(outcome.out, std::string(c.home) + "\n");
    }
    std::ifstream file(TestPaths::sourceDir() + "/scripts/run");
    const std::string script{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_NE(script.find("played_home=$(client_home \"$home\" \"${client_args[@]}\")"), std::string::npos);
    EXPECT_NE(script.find("platform_keys\" --home \"$played_home\""), std::string::npos)
        << "scripts/run provisions the keys elsewhere than in the client's home";
}

}  // namespace

// The skeleton check names each owner that answers the layout reader by hand, line by line — names
// compared, a resolver or assigner of its own, the factory befriended, a member pulled by name, a
// dialog added to the scene manager — and passes one that states its tables to the skeleton.
TEST(SkeletonCheckTest, NamesHandWrittenPlumbingAndPassesTheSkeleton) {
    TempDirectory dir;
    dir.write("ByHand.cpp",
              "SEL_MenuHandler A::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {\n"
              "    if (std::strcmp(name, \"onClickCloseBtn\") == 0) return menu_selector(A::onClickCloseBtn);\n"
              "    if (selector == \"onClickUseBtn\") return menu_selector(A::onClickUseBtn);\n"
              "    return nullptr;\n"
              "}\n"
              "void A::showIt() { SceneManager::getInstance()->addChild(this, 100); }\n"
              "bool A::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {\n"
              "    return bind(getCCBOwner()->getMemberVariable(\"m_pLabelName\"));\n"
              "}\n");
    dir.write("ByHand.h", "class A : public CCDialog {\n    friend class LayoutFactory;\n};\n");
    dir.write("ByTable.cpp",
              "B::B() : LayoutOwner(\"B\", {{\"m_pLabelName\", &m_pLabelName}},\n"
              "                     {{\"onClickCloseBtn\", &B::onClickCloseBtn}}) {}\n"
              "bool B::same(const char* a) { return std::strcmp(a, \"gold\") == 0; }\n");
    const std::string script = TestPaths::sourceDir() + "/scripts/check-skeleton";
    const Outcome byHand = run(script, {dir.file("ByHand.cpp"), dir.file("ByHand.h")});
    EXPECT_EQ(byHand.status, 1) << byHand.err;
    for (const char* line :
         {"ByHand.cpp:1: resolves call-backs by hand", "ByHand.cpp:2: compares a call-back or member name",
          "ByHand.cpp:3: compares a call-back or member name", "ByHand.cpp:6: adds itself to the scene manager",
          "ByHand.cpp:7: answers the member assigner by hand", "ByHand.cpp:8: pulls a member by its name",
          "ByHand.h:2: befriends the layout factory"})
        EXPECT_NE(byHand.out.find(line), std::string::npos) << line << " in\n" << byHand.out;
    EXPECT_EQ(lineCount(byHand.out), "7") << byHand.out;
    const Outcome byTable = run(script, {dir.file("ByTable.cpp")});
    EXPECT_EQ(byTable.status, 0) << byTable.out;
    EXPECT_EQ(byTable.out, "");
}

// The notification check names each place that picks the id, reads the message's fields or
// subscribes by hand, whatever list of exceptions the tree keeps beside it, and passes an observer
// that hears through its handler table bound to the hub.
TEST(NotificationCheckTest, RefusesEveryHandReadMessageAndHandMadeSubscription) {
    TempDirectory tree;
    tree.write("Classes/a/ByHand.cpp",
               "void A::onNotification(NotificationMsg* message) {\n"
               "    switch (message->id) {\n"
               "        case kRoleChanged:\n"
               "            show(dynamic_cast<CCInteger*>(message->first));\n"
               "    }\n"
               "    if (message->id == kInSept) refresh();\n"
               "}\n"
               "void A::onEnter() { NotificationManager::getInstance()->addObserver(this, {kInSept}); }\n"
               "void A::onExit() { hub()->removeObserver(this); }\n");
    tree.write("Classes/a/ByHand.h", "class A : public BasePage, public ObserverProtocol {};\n");
    tree.write("Classes/a/ByTable.cpp", "B::B() : m_notifications(*this, {on<kRoleChanged>(&B::onRoleChanged)}) {}\n");
    tree.write("Classes/a/HandedOn.cpp", "void C::f(NotificationMsg* message) { g(message->second); }\n");
    // A list of exceptions from before grants nothing.
    tree.write("scripts/notification-allowlist", "Classes/a/HandedOn.cpp 1\nClasses/a/ByHand.cpp 3\n");
    const std::string script = TestPaths::sourceDir() + "/scripts/check-notifications";
    const Outcome checked = run(script, {"--root", tree.path()});
    EXPECT_EQ(checked.status, 1) << checked.err;
    for (const char* line :
         {"Classes/a/ByHand.cpp:1: hears the hub by hand", "Classes/a/ByHand.cpp:2: switches on the message's id",
          "Classes/a/ByHand.cpp:4: reads a message's field by hand",
          "Classes/a/ByHand.cpp:6: compares the message's id", "Classes/a/ByHand.cpp:8: subscribes to the hub by hand",
          "Classes/a/ByHand.cpp:9: subscribes to the hub by hand", "Classes/a/ByHand.h:1: hears the hub by hand",
          "Classes/a/HandedOn.cpp:1: reads a message's field by hand"})
        EXPECT_NE(checked.out.find(line), std::string::npos) << line << " in\n" << checked.out;
    EXPECT_EQ(lineCount(checked.out), "8") << checked.out;
    const Outcome byTable = run(script, {"--root", tree.path(), tree.file("Classes/a/ByTable.cpp")});
    EXPECT_EQ(byTable.status, 0) << byTable.out;
    EXPECT_EQ(byTable.out, "");
}

// The notification check names each post that leaves empty the record its row carries as data, on
// one line or several, and passes one that gives it, an empty post of a row without a record and an
// id the table does not type.
TEST(NotificationCheckTest, RefusesAPostThatLeavesItsRecordEmpty) {
    TempDirectory tree;
    tree.write("Classes/gamedata/NotificationIds.h",
               "#define CLIENT_NOTIFICATIONS(N) \\\n"
               "    N(kItemsChanged, 1298, HeldItems, void, void) \\\n"
               "    N(kFriendsChanged, 1222, SharedRecords<const BuddyInfo>, void, void) \\\n"
               "    N(kOpenCardEquipPage, 1126, engine::CCObject, engine::CCInteger, void) \\\n"
               "    N(kInSept, 1300, void, void, void)\n");
    tree.write("Classes/a/Receivers.cpp",
               "void a() { Payloads::post<kItemsChanged>(); }\n"
               "void b() { Payloads::post<kItemsChanged>(integer(f(1, 2)), nullptr, false, nullptr); }\n"
               "void c() {\n"
               "    Notification::postLater<kFriendsChanged>(\n"
               "        nullptr, first);\n"
               "}\n"
               "void d() { HeldItems held = items(); Payloads::post<kItemsChanged>(nullptr, nullptr, false, &held); }\n"
               "void e() { Notification::post<kFriendsChanged>(&friends); }\n"
               "void f() { Notification::post<kOpenCardEquipPage>(); Payloads::post<kInSept>(); }\n");
    const std::string script = TestPaths::sourceDir() + "/scripts/check-notifications";
    const Outcome checked = run(script, {"--root", tree.path()});
    EXPECT_EQ(checked.status, 1) << checked.err;
    for (const char* line : {"Classes/a/Receivers.cpp:1: leaves empty the record kItemsChanged carries",
                             "Classes/a/Receivers.cpp:2: leaves empty the record kItemsChanged carries",
                             "Classes/a/Receivers.cpp:4: leaves empty the record kFriendsChanged carries"})
        EXPECT_NE(checked.out.find(line), std::string::npos) << line << " in\n" << checked.out;
    EXPECT_EQ(lineCount(checked.out), "3") << checked.out;
}

// The circle check names each loop of includes between the units of one library, however long,
// with the includes that close it, and passes includes that run one way or cross libraries.
TEST(IncludeCircleCheckTest, NamesLoopsInsideALibraryOnly) {
    TempDirectory tree;
    tree.write("Classes/shop/CMakeLists.txt", "client_library(shop Classes/shop kit)\n");
    tree.write("Classes/kit/CMakeLists.txt", "client_library(kit Classes/kit)\n");
    // Inside the shop: Page -> Row -> Page, and Offer -> Price -> Badge -> Offer; Tip stands apart.
    tree.write("Classes/shop/Page.h", "#pragma once\n");
    tree.write("Classes/shop/Page.cpp", "#include \"Page.h\"\n#include \"Row.h\"\n");
    tree.write("Classes/shop/Row.h", "#pragma once\n");
    tree.write("Classes/shop/Row.cpp", "#include \"Row.h\"\n#include \"Page.h\"\n#include \"Tip.h\"\n");
    tree.write("Classes/shop/Tip.h", "#pragma once\n#include \"Frame.h\"\n");
    tree.write("Classes/shop/Offer.h", "#pragma once\n#include \"Price.h\"\n");
    tree.write("Classes/shop/Price.h", "#pragma once\n#include \"Badge.h\"\n");
    tree.write("Classes/shop/Badge.h", "#pragma once\n#include \"Offer.h\"\n");
    // The kit's Frame includes the shop's Tip: a link across libraries, not a circle inside one.
    tree.write("Classes/kit/Frame.h", "#pragma once\n");
    tree.write("Classes/kit/Frame.cpp", "#include \"Frame.h\"\n#include \"Tip.h\"\n");
    const std::string script = TestPaths::sourceDir() + "/scripts/check-include-circles";
    const Outcome circled = run(script, {"--root", tree.path()});
    EXPECT_EQ(circled.status, 1) << circled.err;
    for (const char* line : {"shop: Page <-> Row (Classes/shop/Page.cpp includes Classes/shop/Row.h; "
                             "Classes/shop/Row.cpp includes Classes/shop/Page.h)",
                             "shop: Badge <-> Offer <-> Price ("})
        EXPECT_NE(circled.out.find(line), std::string::npos) << line << " in\n" << circled.out;
    EXPECT_EQ(lineCount(circled.out), "2") << circled.out;

    tree.write("Classes/shop/Row.cpp", "#include \"Row.h\"\n#include \"Tip.h\"\n");
    tree.write("Classes/shop/Badge.h", "#pragma once\n");
    const Outcome clear = run(script, {"--root", tree.path()});
    EXPECT_EQ(clear.status, 0) << clear.out;
    EXPECT_EQ(clear.out, "");
}
