#ifndef CLASSES_DATA_SETTINGCONFIGTABLE_H
#define CLASSES_DATA_SETTINGCONFIGTABLE_H

#include <memory>
#include <string>
#include <vector>

struct SettingCfg {
    int id = 0;
    std::string title;
    std::string content;
    int button_type = 0;
    int set_type = 0;
};

// "zconfig/set_info.xml": the rows of the settings page, in file order.
class SettingConfigTable {
public:
    static SettingConfigTable* getInstance();
    virtual ~SettingConfigTable() = default;

    int load(const std::string& path);
    // The rows for this edition: one of the build's filtered editions, or package source 3, loses
    // the rows of id 1002 for the rest of the process.
    const std::vector<SettingCfg*>& getSettingCfgs(const std::string& bundleIdentifier, int packageSource);
    // A row of the list that getSettingCfgs returned; the caller stays below its size.
    SettingCfg* getSettingCfgAt(int index) const { return rows_[static_cast<size_t>(index)]; }

private:
    SettingConfigTable();

    std::vector<std::unique_ptr<SettingCfg>> owned_;
    std::vector<SettingCfg*> rows_;
};

#endif
