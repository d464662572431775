#include "DrawCardCfg.h"

#include <cstdlib>

#include "TableFile.h"
#include "out_base.pb.h"

namespace {

std::string markOf(const out_base::DrawCardStatus& message) {
    if (!message.has_tag_icon()) return "";
    switch (std::atoi(message.tag_icon().c_str())) {
        case 1:
            return "draw_card_mark_hot.png";
        case 2:
            return "draw_card_mark_limit.png";
        case 3:
            return "draw_card_mark_discout.png";
        case 4:
            return "draw_card_mark_new.png";
        default:
            return "";
    }
}

}  // namespace

DrawCardCfg* DrawCardCfg::create(const out_base::DrawCardStatus& message) {
    DrawCardCfg* cfg = engine::ccFinishCreate(new DrawCardCfg(), true);
    cfg->drawInfoId = message.draw_info_id();
    cfg->title1 = message.title1();
    cfg->icon1Path = getMainResourcePath("draw_card", message.icon1().c_str(), "png");
    cfg->title2 = message.title2();
    if (message.has_icon2()) cfg->icon2Path = getMainResourcePath("draw_card", message.icon2().c_str(), "png");
    cfg->markImage = markOf(message);
    cfg->comment = message.comment();
    cfg->drawCardType = message.draw_card_type();
    cfg->drawMethod = message.draw_method();
    cfg->drawNum = message.draw_num();
    cfg->priceType1 = message.price_type1();
    cfg->price1 = message.price1();
    cfg->priceType2 = message.price_type2();
    cfg->price2 = message.price2();
    cfg->limitTypes = {message.limit_type1(), message.limit_type2()};
    cfg->limitValues = {message.limit_value1(), message.limit_value2()};
    cfg->showGroupId = message.show_group_id();
    return cfg;
}
