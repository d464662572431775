#ifndef CLASSES_DATA_SEPTWARBUFFCONFIG_H
#define CLASSES_DATA_SEPTWARBUFFCONFIG_H

#include <memory>
#include <string>
#include <vector>

struct SeptWarBuffCfg {
    int id = 0;
    int type = 0;
    int value = 0;
    int cost_gold = 0;
};

// "zconfig/sept_war_buff.xml": every row in file order.
class SeptWarBuffConfig {
public:
    static SeptWarBuffConfig* getInstance();
    virtual ~SeptWarBuffConfig() = default;

    int load(const std::string& path);
    // The first row in file order with that id.
    SeptWarBuffCfg* getSeptWarBuffCfg(int id) const;

private:
    SeptWarBuffConfig();

    std::vector<std::unique_ptr<SeptWarBuffCfg>> rows_;
};

#endif
