// Compiles a layout: layoutc <layout.json> <document.ccbi>.
#include <cstdio>

#include "LayoutCompiler.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <layout.json> <document.ccbi>\n", argv[0]);
        return 2;
    }
    std::string error;
    if (!LayoutCompiler().compileFile(argv[1], argv[2], error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
