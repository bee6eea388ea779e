/*
 * Makes the kits' overlays and keeps their captions in the run's language. Captions look the
 * language up again in every LateUpdate, so SetLanguage also reaches overlays already on screen.
 */
#include "platform/kits/Overlay.h"

#include "platform/content/Content.h"
#include "platform/core/PerRun.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Text.h"

namespace engine {

namespace kits {
namespace {

constexpr char kDefaultLanguage[] = "en";

struct Language {
    std::string code = kDefaultLanguage;
};

}  // namespace

void SetLanguage(std::string code) { PerRun<Language>().code = std::move(code); }

void Caption::Show() {
    const auto found = texts.find(PerRun<Language>().code);
    // The texts must hold an "en" entry: at() throws when the fallback is missing too.
    object().Get<ui::Text>()->text = found != texts.end() ? found->second : texts.at(kDefaultLanguage);
}

Ref<SceneObject> MakeOverlay(std::string_view templatePath) {
    const Ref<SceneObject> overlay = Instantiate(Content::Load<SceneObject>(templatePath));
    overlay->MoveToScene(Scenes::persistent());
    return overlay;
}

}  // namespace kits

}  // namespace engine
