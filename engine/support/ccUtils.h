#ifndef ENGINE_SUPPORT_CCUTILS_H
#define ENGINE_SUPPORT_CCUTILS_H

namespace engine {

// The smallest power of two not below x; 0 gives 0.
unsigned int ccNextPOT(unsigned int x);

}  // namespace engine

#endif
