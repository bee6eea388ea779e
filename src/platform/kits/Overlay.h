// What the local kits' own screens share. They are templates under "kits/", outside the game's scenes and dictionaries.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/SceneObject.h"

namespace engine {

namespace kits {

// The language of those screens for this run: "en", which is the default, "ru" or "zh".
void SetLanguage(std::string code);

// Keeps the text on its object in that language.
class Caption : public Behaviour {
public:
    std::map<std::string, std::string> texts;  // by language; "en" stands in for a missing one
    FIELDS(texts)

private:
    void OnEnable() override { Show(); }
    void LateUpdate() override { Show(); }
    void Show();
};

// A copy of the template that no scene change touches.
[[nodiscard]] Ref<SceneObject> MakeOverlay(std::string_view templatePath);

}  // namespace kits

}  // namespace engine
