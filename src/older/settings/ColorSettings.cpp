/*
 * Colours the fog, the camera's background and a list of materials from a level's set, either at
 * once or by a small step per call. Entry 0 of the colours is for the fog and entry i + 1 for
 * material i, with the rims numbered alike. Both lists therefore need one entry more than there
 * are materials, and Update restores that when the number of colours is off. For a gradual change,
 * SetLevelColor is called again until it returns true.
 */
#include "older/settings/ColorSettings.h"

#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/scene/Scenes.h"

namespace older {
namespace {

constexpr float kStep = 0.05f;

// False when it was there already.
bool StepTowards(Color& color, const Color& target) {
    // A step takes a twentieth of the gap, 1 to 0.95 to 0.9025, and would not quite arrive, so
    // near enough counts as there.
    if (Math::Approximately(color, target)) return false;
    color = Math::Lerp(color, target, kStep);
    return true;
}

// What is added repeats the last entry.
template <class T>
void Resize(std::vector<T>& list, std::ptrdiff_t size) {
    // Two entries A and B resized to 4 become A, B, B, B. An empty list is filled with default
    // values, and a negative size empties it.
    list.resize(std::max<std::ptrdiff_t>(size, 0), list.empty() ? T() : list.back());
}

}  // namespace

// The camera is looked for until one is found and then kept. It may still be null afterwards, so
// callers check it.
void ColorSettings::InitCamera() {
    if (!camera) camera = Scenes::FindFirst<Camera>();
}

void ColorSettings::SetFogColor(const Color& color) {
    InitCamera();
    RenderSettings::current().fogColor = color;
    if (camera) camera->backgroundColor = color;
}

void ColorSettings::SetFogColorLerp(const Color& color) {
    InitCamera();
    StepTowards(RenderSettings::current().fogColor, color);
    if (camera) StepTowards(camera->backgroundColor, color);
}

void ColorSettings::SetMaterialColor(Material& material, std::string_view name, const Color& color) {
    if (material.HasColor(name)) material.SetColor(name, color);
}

void ColorSettings::ResetColorsByIndex(int index) {
    // With 3 levels, an index of 7 gives the last set, 2. With no levels the index becomes -1 and
    // at() throws.
    index = std::min(index, static_cast<int>(levels.size()) - 1);
    const LevelColors& set = levels.at(index);
    SetFogColor(set.colors.at(0));
    for (size_t i = 0; i < materials.size(); ++i) {
        if (!materials[i]) continue;
        // A material has the names it lacks passed over, so the same three calls serve different
        // shaders.
        SetMaterialColor(*materials[i], "_Color", set.colors.at(i + 1));
        SetMaterialColor(*materials[i], "_RimColor", set.rims.at(i + 1));
        SetMaterialColor(*materials[i], "_TintColor", set.colors.at(i + 1));
    }
    currentLevelIndex = index;
}

bool ColorSettings::SetLevelColor(int levelIndex) {
    currentLevelIndex = levelIndex;
    // Past the last set there is nothing to fade to, which counts as done.
    if (levelIndex >= std::ssize(levels)) return true;

    const LevelColors& set = levels.at(levelIndex);
    // The fog's progress is not part of the result, which follows the materials alone.
    SetFogColorLerp(set.colors.at(0));
    bool moved = false;
    for (size_t i = 0; i < materials.size() && i + 1 < set.colors.size(); ++i) {
        if (!materials[i]) continue;
        Material& material = *materials[i];
        if (material.tintColor) {
            // The step stands on the right of |=, so it is taken even when an earlier material has
            // moved; a short-circuiting || would skip it.
            moved |= StepTowards(*material.tintColor, set.colors[i + 1]);
        } else if (StepTowards(material.color, set.colors[i + 1])) {
            StepTowards(material.rimColor, set.rims.at(i + 1));
            moved = true;
        }
    }
    return !moved;
}

void ColorSettings::SwitchLevel(int direction) {
    startColorNumber += direction;
    currentLevelIndex = startColorNumber;
    SetCurrentLevelColor(startColorNumber);
}

void ColorSettings::SetCurrentLevelColor(int index) {
    // An index outside the list leaves the colours as they are.
    if (index < 0 || index >= std::ssize(levels)) return;

    const LevelColors& set = levels[index];
    SetFogColor(set.colors.at(0));
    for (size_t i = 0; i < materials.size() && i + 1 < set.colors.size(); ++i) {
        if (!materials[i]) continue;
        if (materials[i]->tintColor) {
            materials[i]->tintColor = set.colors[i + 1];
        } else {
            materials[i]->color = set.colors[i + 1];
            materials[i]->rimColor = set.rims.at(i + 1);
        }
    }
}

// Needs currentLevelIndex to be a valid level and an entry for each material that is set, or at()
// throws.
void ColorSettings::UpdateMaterial() {
    const LevelColors& set = levels.at(currentLevelIndex);
    SetFogColor(set.colors.at(0));
    for (size_t i = 0; i < materials.size(); ++i) {
        if (!materials[i]) continue;
        materials[i]->color = set.colors.at(i + 1);
        materials[i]->rimColor = set.rims.at(i + 1);
    }
}

void ColorSettings::Update() {
    for (LevelColors& set : levels) {
        // With 3 materials a set needs 4 entries. The colours alone are compared, and the rims are
        // resized along with them.
        if (set.colors.size() != materials.size() + 1) SetColorsSize(set.colors, set.rims);
    }
}

void ColorSettings::SetColorsSize(std::vector<Color>& colors, std::vector<Color>& rims) const {
    Resize(colors, std::ssize(materials) + 1);
    Resize(rims, std::ssize(materials) + 1);
}

void ColorSettings::ChangeMaterialsCount(int count) {
    // The count is a difference: -2 leaves 3 of 5 materials, and none of 1. Added places are null
    // until filled, which is why the loops above skip such entries.
    materials.resize(std::max<std::ptrdiff_t>(std::ssize(materials) + count, 0));
}

// An added level starts as a copy of the last one's colours.
void ColorSettings::ChangeLevelsCount(int count) { Resize(levels, std::ssize(levels) + count); }

}  // namespace older
