#pragma once

#include <string>

#include "Notification.h"
#include "cocoa/CCInteger.h"

class BloodBattleInfo;
class CCAsynImageLoader;
struct BloodBattleBuffCfg;
struct BloodBattleCfg;
namespace engine {
class CCLabelTTF;
class CCSprite;
}  // namespace engine

// What the blood-battle pages share. Mode 1 is the first variant (the Ex messages, the primary
// tables, the brave token 3014), mode 2 the second (the plain messages and tables, token 3010).
namespace BloodBattleParts {

const int kFirstMode = 1;
const int kSecondMode = 2;

// The mode the page was switched to with (the first object of the switch), 1 without one.
int modeOfScene();
// Posts the switch to a blood-battle page with the mode as its first object.
template <int Id>
void openPage(int mode) {
    Notification::post<Id>(nullptr, engine::CCInteger::create(mode));
}

// The mode's stage row of the stage number and buff row of the id; null when there is none.
const BloodBattleCfg* stageRow(int mode, int stage);
const BloodBattleBuffCfg* buffRow(int mode, int id);
int braveTokenItem(int mode);

// "12.5%" of a bonus in tenths of a percent.
std::string percentText(int tenths);
// Text 44014: the stage and the stages to the next buff stage (3 on the buff stage itself).
std::string stageText(int stage);
// The tip of a bought buff: the run's bonus of the buff's kind, both bonuses for a mixed buff.
std::string buffTipText(const BloodBattleInfo& run, const BloodBattleBuffCfg& buff);

// The stars held over the run's stars, the two bonuses and the stage line.
void showRun(const BloodBattleInfo& run, engine::CCLabelTTF* stars, engine::CCLabelTTF* attack,
             engine::CCLabelTTF* defence, engine::CCLabelTTF* stage);
// The pages' backdrop, enlarged and lowered a little.
void showBackground(CCAsynImageLoader& loader, engine::CCSprite* background);
void openRules();
void openRanking();

}  // namespace BloodBattleParts
