#pragma once

#include <cstdio>
#include <cstdlib>

typedef float kmScalar;
typedef unsigned char kmBool;

// Programming errors end the program, in every build type, naming the function,
// the source unit and the failed expression.
#define KM_ASSERT(cond)                                                                                       \
    do {                                                                                                      \
        if (!(cond)) {                                                                                        \
            std::fprintf(stderr, "%s:%d: %s: Assertion `%s' failed.\n", __FILE__, __LINE__, __func__, #cond); \
            std::abort();                                                                                     \
        }                                                                                                     \
    } while (0)

kmScalar kmSquare(kmScalar x);
kmScalar kmDegreesToRadians(kmScalar degrees);
