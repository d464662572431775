#ifndef ENGINE_PLATFORM_CCTIME_H
#define ENGINE_PLATFORM_CCTIME_H

namespace engine {

// A time of day in seconds and microseconds.
struct cc_timeval {
    long tv_sec;
    long tv_usec;
};

class CCTime {
public:
    // The current time of day; the zone is ignored. Always 0.
    static int gettimeofdayEngine(cc_timeval* tp, void* tzp);
};

}  // namespace engine

#endif
