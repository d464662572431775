#ifndef ENGINE_SUPPORT_TYPEINFO_H
#define ENGINE_SUPPORT_TYPEINFO_H

#include <typeinfo>

namespace engine {

// Answers a 32-bit identifier of the run-time class.
class TypeInfo {
public:
    virtual unsigned int getClassTypeInfo() = 0;

    // h = h * 16777619 XOR upper-cased byte, from 0, over the whole text.
    static unsigned int getHashCodeByString(const char* pszKey);

    // The identifier of a run-time type, from its type name.
    static unsigned int classIdOf(const std::type_info& type) { return getHashCodeByString(type.name()); }

protected:
    ~TypeInfo() {}
};

}  // namespace engine

#endif
