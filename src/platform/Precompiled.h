// Compiled once for every layer. Only what nearly every file needs and what seldom changes belongs here.
#pragma once

#include <fmt/core.h>
#include <algorithm>
#include <array>
#include <coroutine>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/core/Math.h"
