// Enciphers a configuration file: tables_writer [--unique-ids] <plain file> <enciphered file>, the
// key in the environment variable TABLE_KEY. With --unique-ids a table in which two rows carry the
// same id is refused (the text tables keep only the first row of an id).
#include "TableCipher.h"
#include "TableIds.h"
#include "TableXml.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// False, after naming the ids, when two rows of the table carry the same id.
bool idsAreUnique(const char* path, const std::string& plain) {
    const std::vector<std::string> repeated = repeatedRowIds(plain);
    for (const std::string& id : repeated) {
        if (id.empty())
            std::fprintf(stderr, "%s: not a readable table\n", path);
        else
            std::fprintf(stderr, "%s: more than one row has the id %s\n", path, id.c_str());
    }
    return repeated.empty();
}

}  // namespace

int main(int argc, char** argv) {
    const char* key = std::getenv("TABLE_KEY");
    const bool uniqueIds = argc == 4 && std::strcmp(argv[1], "--unique-ids") == 0;
    if ((argc != 3 && !uniqueIds) || !key || !*key) {
        std::fprintf(stderr, "usage: TABLE_KEY=<key> %s [--unique-ids] <plain file> <enciphered file>\n", argv[0]);
        return 2;
    }
    const char* plainPath = argv[argc - 2];
    const char* outPath = argv[argc - 1];
    std::ifstream in(plainPath, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", plainPath);
        return 1;
    }
    const std::string plain((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (uniqueIds && !idsAreUnique(plainPath, plain)) return 1;
    const std::string enciphered = TableCipher(key).encipher(plain);
    if (enciphered.empty() || !writeTableFile(outPath, enciphered)) {
        std::fprintf(stderr, "cannot write %s\n", outPath);
        return 1;
    }
    return 0;
}
