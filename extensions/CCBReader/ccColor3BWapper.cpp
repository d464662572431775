#include "CCBReader/ccColor3BWapper.h"

namespace engine {
namespace extension {

ccColor3BWapper* ccColor3BWapper::create(const ccColor3B& color) {
    ccColor3BWapper* ret = new ccColor3BWapper();
    ret->color = color;
    ret->autorelease();
    return ret;
}

}  // namespace extension
}  // namespace engine
