#include "TaskBattleLinks.h"

#include <utility>

namespace {

std::function<TaskBattleLinks::Drop()>& dropReader() {
    static std::function<TaskBattleLinks::Drop()> reader;
    return reader;
}

std::function<void(engine::CCNode*)>& compareOpener() {
    static std::function<void(engine::CCNode*)> opener;
    return opener;
}

}  // namespace

void TaskBattleLinks::setDropReader(std::function<Drop()> reader) { dropReader() = std::move(reader); }

void TaskBattleLinks::setCompareOpener(std::function<void(engine::CCNode*)> opener) {
    compareOpener() = std::move(opener);
}

bool TaskBattleLinks::isLinked() { return dropReader() && compareOpener(); }

TaskBattleLinks::Drop TaskBattleLinks::lastBattleDrop() { return dropReader() ? dropReader()() : Drop(); }

void TaskBattleLinks::openCompare(engine::CCNode* parent) {
    if (parent && compareOpener()) compareOpener()(parent);
}
