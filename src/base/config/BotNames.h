// Names for computer players.
#pragma once

#include <string>
#include <vector>

#include "base/config/ListAssets.h"
#include "schema/services/LevelServices.h"

struct BotNames : Object, IBotService {
    std::vector<std::string> _names;
    std::string _parseStr;  // Names pasted as one text, between commas or line feeds.
    FIELDS(_names, _parseStr)

    std::string GetRandomName() override;

    [[nodiscard]] std::vector<std::string> ParseStr() const;
    void Parse_Replace() { _names = ParseStr(); }
    // Leaves each name once.
    void Parse_Add();
};

struct BotService : Base_T_SObj<BotNames> {};
