// The keys of the store that either game keeps: both games share its file, so each declares them all, and a member
// under any other key is one that the file's damage has made.
#pragma once

#include <optional>
#include <string>
#include <vector>

// Nothing when the catalogue of missions, which names the keys of their records, cannot be found: the store then keeps
// every key rather than drop a record.
[[nodiscard]] std::optional<std::vector<std::string>> SavedKeys();
