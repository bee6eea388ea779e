// The reasons for which something is held back, such as time, input or sound.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

// A reason that is added twice has to be removed twice.
class Reasons {
public:
    [[nodiscard]] bool any() const { return !_held.empty(); }

    void Add(const std::string& reason) { _held.push_back(reason); }

    // False for a reason that is not held.
    bool Remove(const std::string& reason) {
        const auto found = std::ranges::find(_held, reason);
        if (found == _held.end()) return false;
        _held.erase(found);
        return true;
    }

private:
    std::vector<std::string> _held;
};
