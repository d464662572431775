#include "StatisticScenes.h"

#include "Statistic.h"
#include "UserInfo.h"

void registerStatisticScenes(SceneManager&) {
    UserInfo::setStatisticOpener([] {
        if (Statistic* dialog = Statistic::createWithCCBI(Statistic::layoutFile())) dialog->show();
    });
}
