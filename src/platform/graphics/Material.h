// How a surface takes the light. Colours and floats can be reached by name, or by the id of the name.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/content/Asset.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"

namespace engine {

class Material : public Asset {
public:
    Color color{1, 1, 1, 1};         // "_Color": multiplies the mesh's own colours; an alpha below 1 shows through
    Color rimColor{0, 0, 0, 1};      // "_RimColor": added where the surface turns away from the camera
    Color emission{0, 0, 0, 1};      // "_EmissionColor": added everywhere
    std::optional<Color> tintColor;  // "_TintColor": a second multiplier, which only some materials have
    bool unlit = false;
    bool additive = false;                // brightens what is behind it instead of covering it
    float fog = 1;                        // "_Fog": how much of the fog it takes
    std::map<std::string, float> floats;  // further floats, which the drawing does not read
    FIELDS(color, rimColor, emission, tintColor, unlit, additive, fog, floats)

    // The same for the same name, in every run.
    static int PropertyId(std::string_view name);

    // A colour that the material lacks reads as transparent black and cannot be set.
    bool HasColor(int id) const;
    Color GetColor(int id) const;
    void SetColor(int id, Color value);
    bool HasColor(std::string_view name) const { return HasColor(PropertyId(name)); }
    Color GetColor(std::string_view name) const { return GetColor(PropertyId(name)); }
    void SetColor(std::string_view name, Color value) { SetColor(PropertyId(name), value); }

    // A float that was never set reads as 0.
    float GetFloat(int id) const;
    void SetFloat(int id, float value);

private:
    std::map<int, float> _floatsById;  // those set while running, which hide the ones in `floats`
};

}  // namespace engine
