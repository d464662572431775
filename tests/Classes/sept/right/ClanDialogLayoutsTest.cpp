// The clan dialogs as the layout factory makes them: each from its own layout, and none from a
// layout that lacks its members (the contribution dialog also lacks its tier cells there).
#include <gtest/gtest.h>

#include "CCDirector.h"
#include "CreateSeptDialog.h"
#include "OperateSeptDialog.h"
#include "SeptBattleRankDialog.h"
#include "SeptChangeNotifyDialog.h"
#include "SeptDonateDialog.h"
#include "SeptDonateNumDialog.h"
#include "SeptGiveContributeDialog.h"
#include "SeptInspireDialog.h"
#include "SeptPointInfoDialog.h"
#include "SeptRightDialog.h"
#include "SeptUpgradeDialog.h"
#include "SeptUpgradeTechnologyDialog.h"
#include "testsupport/DemoBundle.h"
#include "testsupport/SceneTestSupport.h"

namespace {

// A layout of the bundle that binds none of the clan dialogs' members.
const char kForeignLayout[] = "ui_ccb/message_tips.ccbi";

struct ClanDialog {
    const char* name;
    const char* layout;
    CCDialog* (*create)(const char* file);
};

template <class Dialog>
ClanDialog row(const char* name) {
    return {name, Dialog::layoutFile(), [](const char* file) -> CCDialog* { return Dialog::createWithCCBI(file); }};
}

class ClanDialogLayoutsTest : public ::testing::Test {
protected:
    void SetUp() override {
        director = testsupport::directorWithLaunchView();
        ASSERT_NE(director, nullptr);
        useDemoBundle();
    }
    void TearDown() override {
        if (director) {
            director->end();
            director->mainLoop();
        }
    }

    engine::CCDirector* director = nullptr;
};

TEST_F(ClanDialogLayoutsTest, EachDialogIsMadeFromItsLayoutAndRefusedFromOneWithoutItsMembers) {
    const ClanDialog dialogs[] = {
        row<CreateSeptDialog>("CreateSeptDialog"),
        row<OperateSeptDialog>("OperateSeptDialog"),
        row<SeptUpgradeDialog>("SeptUpgradeDialog"),
        row<SeptChangeNotifyDialog>("SeptChangeNotifyDialog"),
        row<SeptDonateDialog>("SeptDonateDialog"),
        row<SeptDonateNumDialog>("SeptDonateNumDialog"),
        row<SeptGiveContributeDialog>("SeptGiveContributeDialog"),
        row<SeptRightDialog>("SeptRightDialog"),
        row<SeptUpgradeTechnologyDialog>("SeptUpgradeTechnologyDialog"),
        row<SeptInspireDialog>("SeptInspireDialog"),
        row<SeptPointInfoDialog>("SeptPointInfoDialog"),
        row<SeptBattleRankDialog>("SeptBattleRankDialog"),
    };
    for (const ClanDialog& dialog : dialogs) {
        SCOPED_TRACE(dialog.name);
        CCDialog* made = dialog.create(dialog.layout);
        ASSERT_NE(made, nullptr);
        EXPECT_NE(made->getRootNode(), nullptr);
        EXPECT_EQ(dialog.create(kForeignLayout), nullptr);
    }
}

}  // namespace
