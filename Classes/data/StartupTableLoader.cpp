#include "StartupTableLoader.h"

#include "ConfigDataManager.h"
#include "platform/CCLog.h"

StartupTableLoader* StartupTableLoader::create() { return engine::ccFinishCreate(new StartupTableLoader(), true); }

StartupTableLoader::StartupTableLoader() : position_(0), scheduler_(nullptr), target_(nullptr), onFinished_(nullptr) {}

void StartupTableLoader::start(engine::CCScheduler* scheduler, engine::CCObject* target,
                               engine::SEL_CallFuncO onFinished) {
    files_ = ConfigDataManager::getConfigFileList();
    position_ = 0;
    scheduler_ = scheduler;
    target_ = target;
    onFinished_ = onFinished;
    scheduler_->scheduleSelector(schedule_selector(StartupTableLoader::step), this, 0.0f, false);
}

void StartupTableLoader::step(float) {
    if (position_ < files_.size()) {
        const std::string& name = files_[position_];
        engine::CCLog("loading filename %s", name.c_str());
        ConfigDataManager::getInstance()->loadConfigFile(name);
        ++position_;
        return;
    }
    scheduler_->unscheduleSelector(schedule_selector(StartupTableLoader::step), this);
    ConfigDataManager::getInstance()->finishLoading();
    if (target_ && onFinished_) (target_->*onFinished_)(this);
}

int StartupTableLoader::getPercent() const {
    if (files_.empty()) return 0;
    return static_cast<int>((200u * position_ + getTotal()) / (2u * getTotal()));
}
