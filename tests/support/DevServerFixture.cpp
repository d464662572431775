#include "DevServerFixture.h"
#include "devserver/SourceDirectories.h"
#include "testsupport/TestPaths.h"

namespace testsupport {

DevServerFixture::DevServerFixture(const devserver::WorldSwitches& switches) : m_switches(switches) {}

DevServerFixture::~DevServerFixture() { stop(); }

bool DevServerFixture::start() { return m_server.start(devserver::SourceDirectories::world(), m_switches, m_error); }

void DevServerFixture::stop() { m_server.stop(); }

ClientOptions DevServerFixture::clientOptions(const std::string& home) const {
    ClientOptions options;
    options.bundle = TestPaths::demoBundle();
    options.home = home;
    options.headless = true;
    options.webBase = baseUrl();
    return options;
}

}  // namespace testsupport
