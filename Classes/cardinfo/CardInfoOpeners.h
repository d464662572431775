#pragma once

#include "CardDialogActions.h"

class CardInfo;
class GameItemCfg;
struct CardCfg;

// Opens the information of a card: the scrolling dialog for knights, weapons, armour and horses,
// the card information dialog for the rest. True when a dialog was made.
bool showCardInfoDialog(const CardInfo* card, int septLineup = 0);
// The card's information with its actions: strengthen and change, or reincarnate, for a knight;
// strengthen and take off, or compound, for equipment, by whether it stands below its top level.
bool showCardOperateDialog(const CardInfo* card, engine::CCObject* leftTarget, engine::SEL_MenuHandler leftSelector,
                           engine::CCObject* rightTarget, engine::SEL_MenuHandler rightSelector, int septLineup = 0);
// A table row's information; the picture callback, when given, lets the caller step through forms.
void showCardCfgInfoDialog(const CardCfg* cfg, engine::CCObject* avatarTarget = nullptr,
                           SEL_CardCfgHandler avatarSelector = nullptr);
bool showItemInfoDialog(const GameItemCfg* item, engine::CCObject* leftTarget, engine::SEL_MenuHandler leftSelector,
                        engine::CCObject* rightTarget, engine::SEL_MenuHandler rightSelector);
// The dialog mode showCardOperateDialog uses for the card; -1 for a card without a row.
int operateModeOfCard(const CardInfo* card);
