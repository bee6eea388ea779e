/*
 * Picks random names for bots, and splits pasted text into names.
 */
#include "base/config/BotNames.h"

#include <set>

#include "platform/core/Random.h"

// Throws when there are no names.
std::string BotNames::GetRandomName() { return _names.at(Random::Range(0, static_cast<int>(_names.size()))); }

std::vector<std::string> BotNames::ParseStr() const {
    std::vector<std::string> names;
    for (size_t begin = 0; begin < _parseStr.size();) {
        const size_t end = std::min(_parseStr.find_first_of(",\n", begin), _parseStr.size());
        // Skips empty pieces, so "A,,B" gives two names.
        if (end > begin) names.push_back(_parseStr.substr(begin, end - begin));
        begin = end + 1;
    }
    return names;
}

void BotNames::Parse_Add() {
    for (std::string& name : ParseStr()) _names.push_back(std::move(name));
    std::set<std::string> seen;
    // insert reports false for a name already seen, so the first copy stays and the order is kept.
    std::erase_if(_names, [&](const std::string& name) { return !seen.insert(name).second; });
}
