// The colour skin of a level: behaviours that recolour or swap a part of the scene when the skin index changes.
#pragma once

#include <string>
#include <vector>

#include "base/config/ListAssets.h"
#include "base/services/HelperService.h"
#include "base/wiring/Entries.h"
#include "platform/scene/SceneObject.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine
namespace engine::ui {
class Image;
}  // namespace engine::ui

// Refreshes when it is enabled, and from then on whenever GameSkin_Index is set.
class RefreshGameSkinI : public GameBehaviour {
public:
    virtual void Refresh(Contexts& contexts, int colorIndex) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// A refresher that takes its colour from a list. A list shorter than the number of skins repeats.
struct RefreshSkinColor : RefreshGameSkinI {
    Ref<Color32ListObj> _colorObj;
    FIELDS(_colorObj)

protected:
    [[nodiscard]] Color ColorAt(int colorIndex) const;
};

struct RefreshCamColor : RefreshSkinColor {
    Ref<Camera> _cam;  // The main camera when unset.
    FIELDS(_colorObj, _cam)

    [[nodiscard]] Camera& Cam();
    void Refresh(Contexts& contexts, int colorIndex) override;
};

struct RefreshColorFog : RefreshSkinColor {
    void Refresh(Contexts& contexts, int colorIndex) override;
};

struct RefreshColorImage : RefreshSkinColor {
    std::vector<Ref<ui::Image>> _images;
    FIELDS(_colorObj, _images)

    void Refresh(Contexts& contexts, int colorIndex) override;
};

struct RefreshColorMaterial : RefreshSkinColor {
    std::vector<Ref<Material>> _destinations;
    FIELDS(_colorObj, _destinations)

    void Refresh(Contexts& contexts, int colorIndex) override;
};

struct RefreshColorMaterialProperty : RefreshSkinColor {
    std::string _propertyName;  // The main colour when empty.
    std::vector<Ref<Material>> _destinations;
    FIELDS(_colorObj, _propertyName, _destinations)

    void Refresh(Contexts& contexts, int colorIndex) override;
    void OnCreate() override;

private:
    int _propertyId = 0;
};

// Shows one pooled template of a list, in place of all that is under the parent.
struct RefreshSkinI_GameObj : RefreshGameSkinI {
    Ref<ListObjString> _prefabIds;
    Ref<SceneObject> _instParent;
    ConvertIOnOutOfBounds _convertIOnOutOfBounds = ConvertIOnOutOfBounds::Circular;
    FIELDS(_prefabIds, _instParent, _convertIOnOutOfBounds)

    void Refresh(Contexts& contexts, int colorIndex) override;

private:
    int _curIndex = -1;
};
