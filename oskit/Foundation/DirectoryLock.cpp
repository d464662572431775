#include "Foundation/DirectoryLock.h"

#include "Foundation/NSFileManager.h"
#include "Foundation/NSLog.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

DirectoryLock::DirectoryLock(const std::string& directory) {
    NSFileManager::defaultManager().createDirectoryAtPath(directory, true);
    m_fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int result = m_fd >= 0 ? ::flock(m_fd, LOCK_EX) : 0;
    while (result != 0 && errno == EINTR) result = ::flock(m_fd, LOCK_EX);
    if (result != 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (m_fd < 0) NSLog("cannot lock %s; going on without the lock", directory.c_str());
}

DirectoryLock::~DirectoryLock() {
    if (m_fd >= 0) ::close(m_fd);
}
