#ifndef ENGINE_PLATFORM_CCCOMMON_H
#define ENGINE_PLATFORM_CCCOMMON_H

namespace engine {

// Shows a system alert with the title, the message and one "OK" button; returns at once.
// Either text may be null, which leaves that part empty.
void CCMessageBox(const char* pszMsg, const char* pszTitle);

}  // namespace engine

#endif
