// The texts by which code, content and saves name things. A table's `Ids` list holds the usual choices for whoever
// writes content; it is not complete, so content is not checked against it.
#pragma once

#include <algorithm>
#include <span>
#include <string_view>

#include "base/ids/EffectIds.h"
#include "base/ids/EntIds.h"
#include "base/ids/PrefIds.h"
#include "base/ids/UiIds.h"
#include "base/ids/ViewIds.h"
#include "platform/core/Math.h"
#include "schema/UsingEngine.h"

using IdList = std::span<const std::string_view>;

// -1 when the list lacks the id.
[[nodiscard]] constexpr int IndexOfId(IdList ids, std::string_view id) {
    const auto found = std::find(ids.begin(), ids.end(), id);
    return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

[[nodiscard]] constexpr bool ContainsId(IdList ids, std::string_view id) { return IndexOfId(ids, id) >= 0; }

namespace Const {
inline constexpr int Id_AddNewBridge = -2;
inline constexpr int SkinIRandom = -2;
inline constexpr char OnAnimState[] = "OnAnimState";
inline constexpr char GetTween[] = "GetTween";
inline const Vec3 V3_Zero{0};
}  // namespace Const
