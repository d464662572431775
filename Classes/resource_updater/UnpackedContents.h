#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// What the installed archives unpacked into the storage directory. A path that several archives
// hold is the one of the archive downloaded last (the newest on disk); a path that the record
// lists as a file of its own is that file's, and checked as such.
class UnpackedContents {
public:
    UnpackedContents(const std::string& storageDirectory, const std::vector<std::string>& archives,
                     const std::vector<std::string>& listedFiles);

    // The first file the archive unpacked that is missing, of another size or not a plain file,
    // with what is wrong with it in damage; empty when they are all whole.
    std::string damagedFile(const std::string& archivePath, std::string& damage) const;

private:
    struct Owner {
        std::string archive;
        uint64_t size;
    };
    // Unpacked path -> the archive that put it there last and its size.
    std::map<std::string, Owner> m_owners;
};
