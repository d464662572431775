#pragma once

#include <functional>
#include <fstream>
#include <string>

#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

// Another client on the same home: the work runs in a forked copy of this process, once told to
// go, and the copy ends with the work's outcome. The test steps the two: it may take a lock the
// other needs (after the fork, so that the copy does not share it), tell it to go, see it wait
// for the lock (or, when the code takes none, end), do its own part, then let it go on.
class ForkedClient {
public:
    explicit ForkedClient(const std::function<bool()>& work) {
        if (::pipe(m_go) != 0) return;
        m_pid = ::fork();
        if (m_pid != 0) return;
        char byte = 0;
        ::close(m_go[1]);
        ::_exit(::read(m_go[0], &byte, 1) == 1 && work() ? 0 : 1);
    }
    ~ForkedClient() {
        ::close(m_go[0]);
        ::close(m_go[1]);
        if (m_pid <= 0 || m_ended) return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    ForkedClient(const ForkedClient&) = delete;
    ForkedClient& operator=(const ForkedClient&) = delete;

    bool started() const { return m_pid > 0; }
    void go() { (void)!::write(m_go[1], "g", 1); }

    // Returns once the other waits for a lock (true) or has ended (false).
    bool waitsForALockOrEnds() {
        while (!m_ended) {
            if (waitsForALock()) return true;
            reap(WNOHANG);
            ::sched_yield();
        }
        return false;
    }

    // Waits for its end; whether its work succeeded.
    bool succeeded() {
        reap(0);
        return m_ended && WIFEXITED(m_status) && WEXITSTATUS(m_status) == 0;
    }

private:
    // The kernel lists a waiting request as "N: -> FLOCK  ADVISORY  WRITE <pid> ...".
    bool waitsForALock() const {
        std::ifstream locks("/proc/locks");
        const std::string pid = " " + std::to_string(m_pid) + " ";
        for (std::string line; std::getline(locks, line);)
            if (line.find("->") != std::string::npos && line.find(pid) != std::string::npos) return true;
        return false;
    }

    void reap(int options) {
        if (!m_ended && ::waitpid(m_pid, &m_status, options) == m_pid) m_ended = true;
    }

    int m_go[2] = {-1, -1};
    pid_t m_pid = -1;
    bool m_ended = false;
    int m_status = 0;
};

}  // namespace testsupport
