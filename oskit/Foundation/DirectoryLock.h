#pragma once

#include <string>

// Holds an exclusive lock on a directory for its lifetime, so that processes changing the files
// in it (settings, keychain items, saved accounts) take turns. The directory is made first when
// missing. A process that cannot lock goes on unlocked (logged): it loses only the guard.
// The lock is per instance: two in one process on the same directory wait for each other.
class DirectoryLock {
public:
    explicit DirectoryLock(const std::string& directory);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

    bool locked() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};
