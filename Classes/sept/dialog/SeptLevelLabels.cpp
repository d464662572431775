#include "SeptLevelLabels.h"

#include "MessageTips.h"
#include "QorvLanguage.h"
#include "SeptDataManager.h"
#include "SeptMarkers.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/CCBMemberBinding.h"

#include <algorithm>
#include <cstring>

using namespace engine;

namespace {

const unsigned kLevelledUpText = 40009;

}  // namespace

SeptLevelLabels::SeptLevelLabels(const char* owner, std::vector<const char*> names)
    : m_owner(owner), m_names(std::move(names)), m_labels(m_names.size(), nullptr) {}

SeptLevelLabels::~SeptLevelLabels() {
    for (CCLabelTTF* label : m_labels) CC_SAFE_RELEASE(label);
}

bool SeptLevelLabels::bind(const char* name, CCNode* node) {
    for (size_t i = 0; i < m_names.size(); ++i)
        if (std::strcmp(name, m_names[i]) == 0) return bindCCBMember(m_labels[i], node, m_owner, name);
    return false;
}

bool SeptLevelLabels::allBound() const {
    return std::all_of(m_labels.begin(), m_labels.end(), [](const CCLabelTTF* label) { return label != nullptr; });
}

void SeptLevelLabels::show(size_t index, const std::string& text) {
    if (index < m_labels.size() && m_labels[index]) m_labels[index]->setString(text.c_str());
}

void showSeptLevelledUpTip() {
    std::string text = QorvLanguage::getInstance()->getText(kLevelledUpText);
    const SeptDetailInfo* sept = SeptDataManager::getInstance()->getSeptDetailInfo();
    replaceSeptMarker(text, 1, std::to_string(sept ? sept->getLevel() : 0));
    showMessageTips(text.c_str());
}
