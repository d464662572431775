#ifndef ENGINE_PLATFORM_CCDEVICE_H
#define ENGINE_PLATFORM_CCDEVICE_H

namespace engine {

class CCDevice {
public:
    // Screen density in dots per inch, worked out once.
    static int getDPI();
};

}  // namespace engine

#endif
