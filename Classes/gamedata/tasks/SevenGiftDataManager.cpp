#include "SevenGiftDataManager.h"

#include <algorithm>

#include "SevenDayGiftConfig.h"
#include "out_base.pb.h"

SevenGiftDataManager* SevenGiftDataManager::getInstance() {
    static SevenGiftDataManager* instance = new SevenGiftDataManager();
    return instance;
}

void SevenGiftDataManager::addGift(const out_base::SevendayGiftInfo& gift) {
    const SevenDayGiftCfg* config = gift.id() <= uint32_t(INT32_MAX)
                                        ? SevenDayGiftConfig::getInstance()->getSevenDayGiftCfg(int(gift.id()))
                                        : nullptr;
    m_gifts.emplace_back(gift.id(), gift.state(), config);
}

const SevenGiftInfo* SevenGiftDataManager::findGiftById(uint32_t id) const {
    auto it =
        std::find_if(m_gifts.begin(), m_gifts.end(), [id](const SevenGiftInfo& gift) { return gift.getId() == id; });
    return it == m_gifts.end() ? nullptr : &*it;
}

void SevenGiftDataManager::markReceived(uint32_t id) {
    for (SevenGiftInfo& gift : m_gifts) {
        if (gift.getId() != id) continue;
        gift.setState(SevenGiftInfo::kReceived);
        return;
    }
}

uint32_t SevenGiftDataManager::getFirstReceivableId() const {
    for (const SevenGiftInfo& gift : m_gifts) {
        if (gift.getState() == SevenGiftInfo::kReceivable) return gift.getId();
    }
    return 0;
}

int SevenGiftDataManager::getReceivableCount() const {
    return int(std::count_if(m_gifts.begin(), m_gifts.end(),
                             [](const SevenGiftInfo& gift) { return gift.getState() == SevenGiftInfo::kReceivable; }));
}

bool SevenGiftDataManager::isAllFinished() const {
    return std::none_of(m_gifts.begin(), m_gifts.end(), [](const SevenGiftInfo& gift) {
        return gift.getState() == SevenGiftInfo::kReceivable || gift.getState() == SevenGiftInfo::kNotOpen;
    });
}
