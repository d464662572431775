// Walks the client's start-up in this process, as the tests' UI driver does, against the demo
// world on 127.0.0.1 with a fresh home directory, and prints what the start-up benchmarks read:
//   bench_startup login   "frames N": frames drawn from the start to the login page
//   bench_startup home    "rss_kib N": resident memory with the demo player on the home page
// Each run is a process of its own: the client's singletons live as long as the process.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "testsupport/HomePageRoad.h"
#include "LoadingScene.h"
#include "SceneManager.h"
#include "testsupport/UIDriver.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "testsupport/DevServerFixture.h"

namespace {

bool loginPageShown(testsupport::UIDriver& driver) {
    engine::CCScene* running = driver.runningScene();
    LoadingScene* scene =
        running ? dynamic_cast<LoadingScene*>(running->getChildByTag(SceneManager::kMainLayerTag)) : nullptr;
    return scene && scene->getLoginPage();
}

long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

int fail(const std::string& why) {
    std::fprintf(stderr, "bench_startup: %s\n", why.c_str());
    return 1;
}

int walk(bool toHomePage, const std::string& home) {
    testsupport::DevServerFixture world;
    if (!world.start()) return fail(world.error());
    testsupport::UIDriver driver;
    if (!driver.start(world.clientOptions(home))) return fail(driver.lastError());
    if (!driver.stepUntil([&] { return loginPageShown(driver); }, "the login page", 3000))
        return fail(driver.lastError());
    if (!toHomePage) {
        std::printf("frames %u\n", driver.framesDrawn());
    } else {
        if (!testsupport::enterHomePage(driver, world.frameKey())) return fail(driver.lastError());
        std::printf("rss_kib %ld\n", residentKiB());
    }
    driver.stop();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool toHomePage = argc == 2 && std::strcmp(argv[1], "home") == 0;
    if (argc != 2 || (!toHomePage && std::strcmp(argv[1], "login") != 0))
        return fail("usage: bench_startup login|home");
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    char home[] = "/tmp/benchhomeXXXXXX";
    if (!mkdtemp(home)) return fail("no home directory");
    const int result = walk(toHomePage, home);
    if (std::system((std::string("rm -rf ") + home).c_str()) != 0) return fail("home directory left behind");
    return result;
}
