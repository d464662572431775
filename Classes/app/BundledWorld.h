#pragma once

#include <string>

#include <sys/types.h>

// The demo world the package ships, played when no game server is named: the development server
// installed beside the program, started on free ports of 127.0.0.1 for this run and stopped with
// it. The server ends with the client however the client ends: at its exit, and at its death by a
// signal or a crash (the kernel tells the server when its parent goes).
class BundledWorld {
public:
    BundledWorld() = default;
    ~BundledWorld();
    BundledWorld(const BundledWorld&) = delete;
    BundledWorld& operator=(const BundledWorld&) = delete;

    // The development server installed in the running program's own directory, written by no one
    // but its owner (a program of the install prefix, never one found on the PATH or one others
    // may change); empty when there is none.
    static std::string installedServer();
    // Starts the server, the world's state kept in stateDirectory from one run to the next, and
    // waits until it tells its address; false, with the reason logged, when it does not start.
    bool start(const std::string& server, const std::string& stateDirectory);
    // The base of the web endpoints of the started server ("http://127.0.0.1:PORT").
    const std::string& webBase() const { return m_webBase; }
    // Stops the server and waits for it to end.
    void stop();

private:
    bool waitForAddress(const std::string& portFile);

    pid_t m_server = -1;
    std::string m_directory;
    std::string m_webBase;
};
