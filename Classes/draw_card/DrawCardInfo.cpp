#include "DrawCardInfo.h"

#include "ConfigDataManager.h"
#include "DrawCardCfg.h"
#include "out_base.pb.h"

namespace {

const int kKnightGroup = 1;

}  // namespace

DrawCardInfo* DrawCardInfo::create(DrawCardCfg* cfg) {
    auto* info = new DrawCardInfo();
    return engine::ccFinishCreate(info, info->initWithCfg(cfg));
}

DrawCardInfo::~DrawCardInfo() {
    if (cfg) cfg->release();
}

bool DrawCardInfo::initWithCfg(DrawCardCfg* description) {
    if (!description) return false;
    ConfigDataManager* config = ConfigDataManager::getInstance();
    const CardGroupCfg* group = config->getCardGroupCfg(description->showGroupId);
    if (!group) return false;
    std::vector<ShowCard> cards;
    for (unsigned id : group->values) {
        const CardCfg* row = group->group_type == kKnightGroup ? static_cast<const CardCfg*>(config->getHeroCfg(id))
                                                               : config->getEquipmentCfg(id);
        if (!row) return false;
        cards.push_back({row->card_type, row->id});
    }
    description->retain();
    cfg = description;
    drawnCount = 0;
    showCards = std::move(cards);
    return true;
}

void DrawCardInfo::updateStatus(const out_base::DrawCardStatus& message) {
    status = message.status();
    singleLeftCount = message.single_left_count();
    continuousLeftCount = message.continuous_left_count();
    if (message.has_server_left_count()) serverLeftCount = message.server_left_count();
    if (message.has_start_time()) startTime = message.start_time();
    if (message.has_end_time()) endTime = message.end_time();
    if (message.has_drawn_count()) drawnCount = message.drawn_count();
}
