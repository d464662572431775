#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Where the frames of a walk go: each frame stepped is charged to the innermost purpose open while
// it was stepped (settling before a tap, the watch for a tap's effect, a replayed road …), and the
// walk's events (taps, replays) are counted, so that what a walk costs can be told apart.
class SceneCrawlerFrames {
public:
    // `stepped` tells the frames stepped so far.
    explicit SceneCrawlerFrames(std::function<unsigned()> stepped) : m_stepped(std::move(stepped)) {}

    // A purpose open for as long as it lives.
    class Purpose {
    public:
        Purpose(SceneCrawlerFrames& frames, const char* name);
        ~Purpose();
        Purpose(const Purpose&) = delete;
        Purpose& operator=(const Purpose&) = delete;

    private:
        SceneCrawlerFrames& m_frames;
    };

    void count(const char* event) { ++m_events[event]; }
    unsigned events(const std::string& event) const;
    unsigned frames(const std::string& purpose) const;
    // "<purpose> <frames>, …" and "<event> <count>, …", each in the order of the names.
    std::string framesReport() const;
    std::string eventsReport() const;

private:
    // Charges the frames stepped since the last charge to the innermost open purpose.
    void charge();
    // Adds the frames from the last charge to `now` to the innermost open purpose's in `frames`.
    void chargeInto(std::map<std::string, unsigned>& frames, unsigned now) const;

    std::function<unsigned()> m_stepped;
    unsigned m_charged = 0;
    std::vector<const char*> m_open;
    std::map<std::string, unsigned> m_frames;
    std::map<std::string, unsigned> m_events;
};

}  // namespace testsupport
