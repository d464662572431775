#include "SceneCrawlerFrames.h"

#include <sstream>

namespace testsupport {

namespace {

// Frames stepped while no purpose was open.
const char* const kElsewhere = "elsewhere";

std::string joined(const std::map<std::string, unsigned>& counts) {
    std::ostringstream out;
    for (const auto& [name, count] : counts) out << (out.tellp() > 0 ? ", " : "") << name << " " << count;
    return out.str();
}

unsigned countOf(const std::map<std::string, unsigned>& counts, const std::string& name) {
    auto known = counts.find(name);
    return known == counts.end() ? 0 : known->second;
}

}  // namespace

SceneCrawlerFrames::Purpose::Purpose(SceneCrawlerFrames& frames, const char* name) : m_frames(frames) {
    m_frames.charge();
    m_frames.m_open.push_back(name);
}

SceneCrawlerFrames::Purpose::~Purpose() {
    m_frames.charge();
    m_frames.m_open.pop_back();
}

void SceneCrawlerFrames::charge() {
    const unsigned now = m_stepped();
    chargeInto(m_frames, now);
    m_charged = now;
}

void SceneCrawlerFrames::chargeInto(std::map<std::string, unsigned>& frames, unsigned now) const {
    if (now > m_charged) frames[m_open.empty() ? kElsewhere : m_open.back()] += now - m_charged;
}

unsigned SceneCrawlerFrames::events(const std::string& event) const { return countOf(m_events, event); }

unsigned SceneCrawlerFrames::frames(const std::string& purpose) const { return countOf(m_frames, purpose); }

std::string SceneCrawlerFrames::framesReport() const {
    // The frames since the last charge, without charging them.
    std::map<std::string, unsigned> frames = m_frames;
    chargeInto(frames, m_stepped());
    return joined(frames);
}

std::string SceneCrawlerFrames::eventsReport() const { return joined(m_events); }

}  // namespace testsupport
