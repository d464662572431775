#include "textures/CCTextureETC.h"

namespace engine {

CCTextureETC::CCTextureETC() : m_uName(0), m_uWidth(0), m_uHeight(0) {}

CCTextureETC::~CCTextureETC() {}

bool CCTextureETC::initWithFile(const char*) { return false; }

}  // namespace engine
