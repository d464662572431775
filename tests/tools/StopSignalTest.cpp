// A stop asked for from outside ends the programs a person starts: the headless tour at once, with
// the status a shell gives a program the signal ended (128 + the signal), and the client through its
// own clean-up on a hang-up as on INT and TERM.
#include "testsupport/DevServerFixture.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// A program started with its standard output and error read together through one pipe.
class RunningProgram {
public:
    explicit RunningProgram(const std::vector<std::string>& arguments) {
        int out[2];
        if (pipe2(out, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        m_output = out[0];
    }
    ~RunningProgram() {
        if (m_pid > 0 && !m_ended) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_output >= 0) close(m_output);
    }

    bool started() const { return m_pid > 0; }
    // Reads the output until it holds the text; false when the program ends first.
    bool awaitOutput(const std::string& text) {
        while (m_text.find(text) == std::string::npos) {
            if (!readSome()) return false;
        }
        return true;
    }
    // Sends the signal and waits for the program to end: its exit status, or 128 + the signal that
    // ended it.
    int stopWith(int signal) {
        kill(m_pid, signal);
        while (readSome()) {
        }
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_ended = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    const std::string& output() const { return m_text; }

private:
    bool readSome() {
        char buffer[4096];
        const ssize_t length = read(m_output, buffer, sizeof buffer);
        if (length <= 0) return false;
        m_text.append(buffer, size_t(length));
        return true;
    }

    pid_t m_pid = -1;
    int m_output = -1;
    bool m_ended = false;
    std::string m_text;
};

class StopSignalTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_world.start()) << m_world.error(); }

    std::vector<std::string> clientArguments(const std::string& program) {
        return {TestPaths::binaryDir() + program, "--bundle",   TestPaths::demoBundle(), "--home",
                m_directory.file("home"),         "--web-base", m_world.baseUrl()};
    }

    testsupport::DevServerFixture m_world;
    TempDirectory m_directory;
};

TEST_F(StopSignalTest, TheTourStopsAtOnceOnEachSignalWithItsStatus) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        std::vector<std::string> arguments = clientArguments("/tests/support/demo_tour");
        arguments.insert(arguments.end(), {"--screenshot-dir", m_directory.path()});
        RunningProgram tour(arguments);
        ASSERT_TRUE(tour.started());
        // Stopped on its road, while it waits for the start-up to end.
        ASSERT_TRUE(tour.awaitOutput("passed the loadingscene scene")) << tour.output();
        EXPECT_EQ(tour.stopWith(signal), 128 + signal);
        EXPECT_NE(tour.output().find("demo_tour: stopped\n"), std::string::npos) << tour.output();
        EXPECT_EQ(tour.output().find("still waiting"), std::string::npos) << tour.output();
    }
}

TEST_F(StopSignalTest, TheClientEndsThroughItsCleanUpOnAHangUp) {
    std::vector<std::string> arguments = clientArguments("/Classes/app/cardclient");
    arguments.insert(arguments.end(), {"--headless", "--log-level", "debug"});
    RunningProgram client(arguments);
    ASSERT_TRUE(client.started());
    // Hung up once its GL surface stands, and with it the window system's handling of signals.
    ASSERT_TRUE(client.awaitOutput("engine: surface size: ")) << client.output();
    EXPECT_EQ(client.stopWith(SIGHUP), 0) << client.output();
    EXPECT_NE(client.output().find("frames presented"), std::string::npos) << client.output();
}

}  // namespace
