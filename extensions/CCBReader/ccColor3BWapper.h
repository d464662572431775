#ifndef EXTENSIONS_CCBREADER_CCCOLOR3BWAPPER_H
#define EXTENSIONS_CCBREADER_CCCOLOR3BWAPPER_H

#include "cocoa/CCObject.h"
#include "ccTypes.h"

namespace engine {
namespace extension {

// A colour boxed as an object, for keyframes and base values.
class ccColor3BWapper : public CCObject {
public:
    static ccColor3BWapper* create(const ccColor3B& color);
    const ccColor3B& getColor() const { return color; }

private:
    ccColor3B color;
};

}  // namespace extension
}  // namespace engine

#endif
