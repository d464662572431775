// Walks the client's start-up in this process, as the tests' UI driver does, against the demo
// world on 127.0.0.1 with a fresh home directory, and prints what the start-up benchmarks read:
//   bench_startup login   "frames N": frames drawn from the start to the login page
//   bench_startup home    "peak_kib N" and "resident_kib N": the peak resident memory of the
//                         client's process and what it holds resident, a second after the demo
//                         player reached the home page; "heap_kib N" and "heap_free_kib N":
//                         what malloc then has handed out and what it keeps freed; and a line
//                         "texture W H FORMAT" for each texture the home page's frame samples
//                         (its size in pixels and its pixel format, the engine's number for it)
// On the road to the home page every frame is drawn and presented whole, as a player's client
// draws it.
// Each run is a process of its own: the client's singletons live as long as the process. The demo
// world runs in a process of its own too (forked before the client starts), so that the figures
// hold the client's memory alone.
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <set>

#include "CCDirector.h"
#include "LoadingScene.h"
#include "MessageDispatcher.h"
#include "SceneManager.h"
#include "cocoa/CCArray.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "textures/CCTexture2D.h"
#include "textures/CCTextureProtocol.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/HomePageRoad.h"
#include "testsupport/TestPaths.h"
#include "testsupport/UIDriver.h"

namespace {

bool loginPageShown(testsupport::UIDriver& driver) {
    engine::CCScene* running = driver.runningScene();
    LoadingScene* scene =
        running ? dynamic_cast<LoadingScene*>(running->getChildByTag(SceneManager::kMainLayerTag)) : nullptr;
    return scene && scene->getLoginPage();
}

// A field of this process's status in KiB: VmHWM the most it has held resident, VmRSS what it
// holds now.
long statusKiB(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string field;
    long kib = 0;
    while (status >> field) {
        if (field == name) {
            status >> kib;
            break;
        }
    }
    return kib;
}

// The textures the visible nodes under the node draw with: what a frame of it samples.
void collectDrawnTextures(engine::CCNode* node, std::set<engine::CCTexture2D*>& textures) {
    if (!node || !node->isVisible()) return;
    if (auto* textured = dynamic_cast<engine::CCTextureProtocol*>(node))
        if (engine::CCTexture2D* texture = textured->getTexture()) textures.insert(texture);
    if (engine::CCArray* children = node->getChildren())
        for (unsigned i = 0; i < children->count(); ++i)
            collectDrawnTextures(static_cast<engine::CCNode*>(children->objectAtIndex(i)), textures);
}

void printDrawnTextures() {
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    std::set<engine::CCTexture2D*> textures;
    collectDrawnTextures(director->getRunningScene(), textures);
    collectDrawnTextures(director->getNotificationNode(), textures);
    for (engine::CCTexture2D* texture : textures)
        std::printf("texture %u %u %d\n", texture->getPixelsWide(), texture->getPixelsHigh(),
                    int(texture->getPixelFormat()));
}

int fail(const std::string& why) {
    std::fprintf(stderr, "bench_startup: %s\n", why.c_str());
    return 1;
}

// Where the client finds the world: its web endpoints and its frame key.
struct WorldAddress {
    std::string baseUrl;
    std::string frameKey;
};

// The world's process: starts the demo world, writes its address to the pipe and serves until the
// client's side closes its end of the other one.
[[noreturn]] void serveWorld(int addressFd, int lifeFd) {
    testsupport::DevServerFixture world;
    if (!world.start()) {
        std::fprintf(stderr, "bench_startup: %s\n", world.error().c_str());
        _exit(1);
    }
    const std::string address = world.baseUrl() + "\n" + world.frameKey() + "\n";
    const bool written = write(addressFd, address.data(), address.size()) == ssize_t(address.size());
    close(addressFd);
    char byte;
    while (written && read(lifeFd, &byte, 1) > 0) {
    }
    world.stop();
    _exit(written ? 0 : 1);
}

// Forks the world's process; false when it does not come up. lifeFd: close it to stop the world.
bool startWorld(pid_t& pid, int& lifeFd, WorldAddress& address) {
    int addressPipe[2], lifePipe[2];
    if (pipe(addressPipe) != 0 || pipe(lifePipe) != 0) return false;
    pid = fork();
    if (pid == 0) {
        close(addressPipe[0]);
        close(lifePipe[1]);
        serveWorld(addressPipe[1], lifePipe[0]);
    }
    close(addressPipe[1]);
    close(lifePipe[0]);
    lifeFd = lifePipe[1];
    FILE* in = fdopen(addressPipe[0], "r");
    char line[512];
    if (in && std::fgets(line, sizeof line, in)) address.baseUrl = std::string(line, std::strcspn(line, "\n"));
    if (in && std::fgets(line, sizeof line, in)) address.frameKey = std::string(line, std::strcspn(line, "\n"));
    if (in) std::fclose(in);
    return pid > 0 && !address.baseUrl.empty() && !address.frameKey.empty();
}

bool stopWorld(pid_t pid, int lifeFd) {
    close(lifeFd);
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

ClientOptions clientOptions(const WorldAddress& world, const std::string& home) {
    ClientOptions options;
    options.bundle = TestPaths::demoBundle();
    options.home = home;
    options.headless = true;
    options.webBase = world.baseUrl;
    return options;
}

int walkClient(bool toHomePage, const WorldAddress& world, const std::string& home) {
    testsupport::UIDriver driver;
    driver.setEveryFrameSeen(toHomePage);
    if (!driver.start(clientOptions(world, home))) return fail(driver.lastError());
    if (!driver.stepUntil([&] { return loginPageShown(driver); }, "the login page", 3000))
        return fail(driver.lastError());
    if (!toHomePage) {
        std::printf("frames %u\n", driver.framesDrawn());
    } else {
        MessageDispatcher::getInstance()->setFrameKey(world.frameKey);
        if (!testsupport::enterHomePage(driver)) return fail(driver.lastError());
        // A second at the home page: what a player's client holds once the page is up.
        if (!driver.step(30)) return fail(driver.lastError());
        std::printf("peak_kib %ld\nresident_kib %ld\n", statusKiB("VmHWM:"), statusKiB("VmRSS:"));
        const struct mallinfo2 heap = mallinfo2();
        std::printf("heap_kib %zu\nheap_free_kib %zu\n", (heap.uordblks + heap.hblkhd) / 1024, heap.fordblks / 1024);
        printDrawnTextures();
    }
    std::fflush(stdout);
    driver.stop();
    return 0;
}

int walk(bool toHomePage, const std::string& home) {
    pid_t worldPid = -1;
    int lifeFd = -1;
    WorldAddress world;
    if (!startWorld(worldPid, lifeFd, world)) {
        if (worldPid > 0) stopWorld(worldPid, lifeFd);
        return fail("the demo world did not start");
    }
    const int result = walkClient(toHomePage, world, home);
    if (!stopWorld(worldPid, lifeFd)) return fail("the demo world did not stop cleanly");
    return result;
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
