// The colour sets that the levels go through: the fog, the camera's background and some shared materials.
#pragma once

#include <string_view>
#include <vector>

#include "platform/content/Asset.h"
#include "platform/core/Math.h"
#include "schema/UsingEngine.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine

namespace older {

// Entry 0 is the fog's; entry i + 1 belongs to material i.
struct LevelColors {
    std::vector<Color> colors, rims;
    FIELDS(colors, rims)
};

class ColorSettings : public Asset {
public:
    std::vector<Ref<Material>> materials;
    std::vector<LevelColors> levels;
    int startColorNumber = 0;
    int currentLevelIndex = 0;
    FIELDS(materials, levels, startColorNumber, currentLevelIndex)

    bool isChanged = false;  // While a change of set runs.
    Ref<Camera> camera;

    // Shows a set at once; an index beyond the last means the last.
    void ResetColorsByIndex(int index);
    // One step of a gradual change. True once no material had to move; the fog is not waited for.
    bool SetLevelColor(int levelIndex);

    void InitCamera();
    void SetFogColor(const Color& color);
    void SetFogColorLerp(const Color& color);
    // Nothing happens to a material that lacks that colour.
    static void SetMaterialColor(Material& material, std::string_view name, const Color& color);

    // For trying out and shaping the sets.
    void SwitchLevel(int direction);
    void SetCurrentLevelColor(int index);
    void UpdateMaterial();
    // Gives every set one entry more than there are materials.
    void Update();
    void SetColorsSize(std::vector<Color>& colors, std::vector<Color>& rims) const;
    // These add so many entries, or take them away.
    void ChangeMaterialsCount(int count);
    void ChangeLevelsCount(int count);
};

}  // namespace older
