#include "CardInfoOpeners.h"

#include "CardConfigInfoDialog.h"
#include "CardInfo.h"
#include "CardInfoDialog.h"
#include "CardStrengthenInfoDialog.h"
#include "CoreTableRecords.h"
#include "ItemInfoDialog.h"
#include "ScrollCardInfoDialog.h"

using namespace engine;

namespace {

const int kLastScrollingKind = 3;
const int kLastCardKind = 6;

bool scrolling(int kind) { return kind >= kCardTypeKnight && kind <= kLastScrollingKind; }

}  // namespace

bool showCardInfoDialog(const CardInfo* card, int septLineup) {
    if (!card || !card->cfg) return false;
    if (scrolling(card->cfg->card_type))
        return ScrollCardInfoDialog::createWithCard(CardInfoDialog::kNormal, card, nullptr, nullptr, nullptr, nullptr,
                                                    septLineup) != nullptr;
    return CardInfoDialog::createWithCard(CardInfoDialog::kNormal, card, nullptr, nullptr, nullptr, nullptr) != nullptr;
}

int operateModeOfCard(const CardInfo* card) {
    if (!card || !card->cfg) return -1;
    const bool belowTop = card->level < card->cfg->max_level;
    if (card->cfg->card_type == kCardTypeKnight)
        return belowTop ? CardInfoDialog::kHeroChange : CardInfoDialog::kHeroReincarnate;
    return belowTop ? CardInfoDialog::kEquipTakeoff : CardInfoDialog::kEquipCompound;
}

bool showCardOperateDialog(const CardInfo* card, CCObject* leftTarget, SEL_MenuHandler leftSelector,
                           CCObject* rightTarget, SEL_MenuHandler rightSelector, int septLineup) {
    const int mode = operateModeOfCard(card);
    if (mode < 0) return false;
    if (scrolling(card->cfg->card_type)) {
        ScrollCardInfoDialog* dialog = ScrollCardInfoDialog::createWithCard(mode, card, leftTarget, leftSelector,
                                                                            rightTarget, rightSelector, septLineup);
        if (dialog && mode == CardInfoDialog::kEquipTakeoff) dialog->setButtonsCardId(static_cast<int>(card->id));
        return dialog != nullptr;
    }
    return CardStrengthenInfoDialog::createWithCard(mode, card, leftTarget, leftSelector, rightTarget, rightSelector) !=
           nullptr;
}

void showCardCfgInfoDialog(const CardCfg* cfg, CCObject* avatarTarget, SEL_CardCfgHandler avatarSelector) {
    if (!cfg || cfg->card_type < kCardTypeKnight || cfg->card_type > kLastCardKind) return;
    const bool callback = avatarTarget && avatarSelector;
    if (scrolling(cfg->card_type)) {
        ScrollCardInfoDialog* dialog =
            ScrollCardInfoDialog::createWithCardCfg(CardInfoDialog::kNormal, cfg, nullptr, nullptr, nullptr, nullptr);
        if (dialog && callback) dialog->setAvatarCallback(avatarTarget, avatarSelector);
        return;
    }
    const int mode = cfg->card_type == kCardTypeSkill || cfg->card_type == kCardTypeEquipBuff ? CardInfoDialog::kSkill
                                                                                              : CardInfoDialog::kNormal;
    CardConfigInfoDialog* dialog =
        CardConfigInfoDialog::createWithCardCfg(mode, cfg, nullptr, nullptr, nullptr, nullptr);
    if (dialog && callback) dialog->setAvatarCallback(avatarTarget, avatarSelector);
}

bool showItemInfoDialog(const GameItemCfg* item, CCObject* leftTarget, SEL_MenuHandler leftSelector,
                        CCObject* rightTarget, SEL_MenuHandler rightSelector) {
    return ItemInfoDialog::createWithItemCfg(CardInfoDialog::kBookPiece, item, leftTarget, leftSelector, rightTarget,
                                             rightSelector) != nullptr;
}
