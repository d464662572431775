#pragma once

#include "DialogLayer.h"
#include "LayoutOwner.h"
#include "tools/CCAsynImageLoader.h"

namespace engine {
class CCLabelTTF;
class CCMenu;
}  // namespace engine
namespace qorv {
class DungeonManager;
}
class EliteDungeonManager;

// The open fight of a copy chapter: the monster's name and picture, the fight's rewards, comment and
// description, and the fight button that asks the server to fight it (the server resolves the
// battle, which the battle manager then plays). One dialog for each copy mode.
template <typename Manager>
class CopyMonsterDialog : public LayoutOwner<CopyMonsterDialog<Manager>, DialogLayer> {
public:
    static const char* layoutFile() { return "ui_ccb/monsterdialogue.ccbi"; }
    static const int kFightTag = 0;
    static const int kBackTag = 1;
    static const int kGuideStep = 76;
    static const int kGuideGroup = 16;

    // Null, with a log line, when the layout cannot be read or lacks one of the members.
    static CopyMonsterDialog* create();

    bool init() override;
    // Tag 0 asks for the fight; every button closes the dialog.
    void onButton(engine::CCObject* sender);

    engine::CCLabelTTF* getNameLabel() const { return nameTTF; }
    engine::CCLabelTTF* getExpLabel() const { return expTTF; }
    engine::CCLabelTTF* getMoneyLabel() const { return moneyTTF; }
    engine::CCLabelTTF* getCommentLabel() const { return commentTTF; }
    engine::CCLabelTTF* getDescLabel() const { return descTTF; }
    engine::CCMenu* getMenu() const { return mMenu; }

private:
    CopyMonsterDialog();
    void fillContent();
    // Under the picture, over the dialog's touch rectangle.
    void addGround();

    engine::CCLabelTTF* nameTTF = nullptr;
    engine::CCLabelTTF* expTTF = nullptr;
    engine::CCLabelTTF* moneyTTF = nullptr;
    engine::CCLabelTTF* commentTTF = nullptr;
    engine::CCLabelTTF* descTTF = nullptr;
    engine::CCNode* nodePalce = nullptr;
    engine::CCNode* rootNode = nullptr;
    engine::CCMenu* mMenu = nullptr;
    engine::CCNode* placeNode = nullptr;
    CCAsynImageLoader m_imageLoader;
};

using MonsterDlg = CopyMonsterDialog<qorv::DungeonManager>;
using EliteMonsterDlg = CopyMonsterDialog<EliteDungeonManager>;
