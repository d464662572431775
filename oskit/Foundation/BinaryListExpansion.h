#pragma once

#include <string>

// How many values a binary property list ("bplist00") becomes once read into a tree. The binary
// form shares objects: one array may refer to another twice, and forty such levels in a few hundred
// bytes make a tree of 2^40 values, which a reader that copies shared objects (libplist does)
// builds until memory runs out. Only the object table and the containers' references are looked
// at; a list malformed in any other way is left to the reader to refuse.
class BinaryListExpansion {
public:
    static constexpr unsigned long long kMostValues = 1ull << 20;
    static constexpr int kDeepest = 100;

    // False when the list would become more than kMostValues values, nests containers deeper than
    // kDeepest or has a container that holds itself; true for any other data.
    static bool withinBound(const std::string& data);
};
