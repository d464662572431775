// Enciphers a configuration file: tables_writer <plain file> <enciphered file>, the key in
// the environment variable TABLE_KEY.
#include "TableCipher.h"
#include "TableXml.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

int main(int argc, char** argv) {
    const char* key = std::getenv("TABLE_KEY");
    if (argc != 3 || !key || !*key) {
        std::fprintf(stderr, "usage: TABLE_KEY=<key> %s <plain file> <enciphered file>\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const std::string plain((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string enciphered = TableCipher(key).encipher(plain);
    if (enciphered.empty() || !writeTableFile(argv[2], enciphered)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
