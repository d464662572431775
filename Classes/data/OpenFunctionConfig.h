#ifndef CLASSES_DATA_OPENFUNCTIONCONFIG_H
#define CLASSES_DATA_OPENFUNCTIONCONFIG_H

#include <string>

#include "RowMap.h"

// One feature and the level at which it opens.
struct OpenFunctionCfg {
    int id = 0;
    int open_level = 0;
    std::string name;
    std::string desc;
    int func_id = 0;
    int icon_1 = 0;
    int icon_2 = 0;
    bool is_show_close = false;
};

// "zconfig/open_function_info.xml", keyed by the opening level.
class OpenFunctionConfig {
public:
    static OpenFunctionConfig* getInstance();
    virtual ~OpenFunctionConfig() = default;

    int load(const std::string& path);
    OpenFunctionCfg* getOpenFunctionCfg(int level) const { return rows_.find(level); }

private:
    OpenFunctionConfig();

    RowMap<int, OpenFunctionCfg> rows_;
};

#endif
