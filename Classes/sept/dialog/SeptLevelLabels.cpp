#include "SeptLevelLabels.h"

#include "MessageTips.h"
#include "QorvLanguage.h"
#include "SeptDataManager.h"
#include "SeptMarkers.h"
#include "label_nodes/CCLabelTTF.h"

using namespace engine;

namespace {

const unsigned kLevelledUpText = 40009;

}  // namespace

std::vector<PageMember> SeptLevelLabels::members(std::initializer_list<const char*> names, CCLabelTTF** labels) {
    std::vector<PageMember> members;
    for (const char* name : names) members.emplace_back(name, labels++);
    return members;
}

void SeptLevelLabels::show(CCLabelTTF* label, const std::string& text) { label->setString(text.c_str()); }

void showSeptLevelledUpTip() {
    std::string text = QorvLanguage::getInstance()->getText(kLevelledUpText);
    const SeptDetailInfo* sept = SeptDataManager::getInstance()->getSeptDetailInfo();
    replaceSeptMarker(text, 1, std::to_string(sept ? sept->getLevel() : 0));
    showMessageTips(text.c_str());
}
