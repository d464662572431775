#pragma once

#include <string>
#include <vector>

namespace engine {
class CCLabelTTF;
class CCNode;
}  // namespace engine

// The labels of a clan level-up dialog (a clan's or a technology's): bound by their names in the
// layout, held while bound, and filled with levels, sizes and costs by their place in the list.
class SeptLevelLabels {
public:
    SeptLevelLabels(const char* owner, std::vector<const char*> names);
    ~SeptLevelLabels();
    SeptLevelLabels(const SeptLevelLabels&) = delete;
    SeptLevelLabels& operator=(const SeptLevelLabels&) = delete;

    // True when the name is one of the list's and the node a label.
    bool bind(const char* name, engine::CCNode* node);
    bool allBound() const;
    void show(size_t index, const std::string& text);
    void show(size_t index, int value) { show(index, std::to_string(value)); }

private:
    const char* m_owner;
    std::vector<const char*> m_names;
    std::vector<engine::CCLabelTTF*> m_labels;
};

// The tip that the clan has reached its level, with the level of the clan record.
void showSeptLevelledUpTip();
