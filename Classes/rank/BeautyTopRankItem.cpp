#include "BeautyTopRankItem.h"

#include "BeautyDataManager.h"
#include "BeautyRankRoleInfo.h"
#include "label_nodes/CCLabelTTF.h"

#include <string>

using namespace engine;

BeautyTopRankItem::BeautyTopRankItem()
    : LayoutSubclass("BeautyTopRankItem",
                     {{"m_pLabelStarNum", &m_pLabelStarNum}, {"m_pLabelBeautyNum", &m_pLabelBeautyNum}}) {}

void BeautyTopRankItem::refresh() {
    const BeautyRankRoleInfo* entry = BeautyDataManager::getInstance()->getRankRoleInfoAt(getIndex());
    if (!entry) return;
    m_pLabelStarNum->setString(std::to_string(entry->getStar()).c_str());
    m_pLabelBeautyNum->setString(std::to_string(entry->getBeautyNum()).c_str());
    showEntry(entry->getName(), int(entry->getLevel()), entry->getPreviewKnight().getKnightInfoId(),
              int(entry->getRank()));
}
