// The dictionaries from key to text, one for each language. They are built on first use and never change.
#pragma once

#include <map>
#include <string>

#include "ecs/Enums.h"

namespace LangDicts {

using Dictionary = std::map<std::string, std::string, std::less<>>;

[[nodiscard]] const std::map<Lang, Dictionary>& All();

// Maps every key to itself.
[[nodiscard]] inline const Dictionary& Key() { return All().at(Lang::Key); }
[[nodiscard]] inline const Dictionary& Eng() { return All().at(Lang::Eng); }
[[nodiscard]] inline const Dictionary& Zh() { return All().at(Lang::Zh); }
[[nodiscard]] inline const Dictionary& Ru() { return All().at(Lang::Ru); }

}  // namespace LangDicts
