#include "Foundation/NSData.h"

#include <cstdio>
#include <fstream>

bool NSDataWriteToFile(const std::vector<std::uint8_t>& bytes, const std::string& path, bool atomically) {
    const std::string target = atomically ? path + ".partial" : path;
    {
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out.flush()) {
            out.close();
            std::remove(target.c_str());
            return false;
        }
    }
    if (atomically && std::rename(target.c_str(), path.c_str()) != 0) {
        std::remove(target.c_str());
        return false;
    }
    return true;
}
