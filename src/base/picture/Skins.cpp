/*
 * Applies the skin index to the camera, fog, images, materials and pooled prefabs. While enabled,
 * a behaviour listens to the group that holds the index and hands new values to its own Refresh.
 * The colour refreshers look the index up through ColorAt; the prefab one maps it with
 * HelperService::ConvertI.
 */
#include "base/picture/Skins.h"

#include "base/views/ObjectHelpers.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/ui/Image.h"
#include "schema/Contexts.h"

namespace {

Group<GameStateEntity>& SkinIndexGroup(Contexts& contexts) {
    return contexts.gameState.GetGroup(GameStateMatcher::GameSkin_Index());
}

}  // namespace

void RefreshGameSkinI::OnEnable() {
    Contexts& contexts = RunningGame();
    Group<GameStateEntity>& skins = SkinIndexGroup(contexts);
    // The handler captures this and is filed under it, so OnDisable has to remove it with the same
    // key.
    skins.OnEntityAdded.Add(this,
                            [this, &contexts](GameStateEntity& ent) { Refresh(contexts, ent.gameSkin_Index().Value); });
    // The event reports later changes only, so an index that is already there is applied here.
    if (GameStateEntity* ent = skins.GetSingleEntity()) Refresh(contexts, ent->gameSkin_Index().Value);
}

void RefreshGameSkinI::OnDisable() { SkinIndexGroup(RunningGame()).OnEntityAdded.Remove(this); }

Color RefreshSkinColor::ColorAt(int colorIndex) const {
    const std::vector<Color32>& colors = _colorObj->Get();
    // The list wraps: with 3 colours, index 4 gives entry 1. An empty list would make the
    // remainder divide by zero, and a negative index would convert to a huge unsigned number.
    if (colors.empty() || colorIndex < 0) throw OutOfRangeError("No colour for skin " + std::to_string(colorIndex));
    return colors[colorIndex % colors.size()].ToColor();
}

Camera& RefreshCamColor::Cam() {
    if (!_cam) _cam = Camera::Main();
    return *_cam;
}

void RefreshCamColor::Refresh(Contexts& contexts, int colorIndex) {
    const bool isChromaKey = contexts.gameState.devMenu_ChromaKey().Value;
    Cam().backgroundColor = isChromaKey ? contexts.Services.Config->DevMenu_ChromaKey_Color() : ColorAt(colorIndex);
    // The sky would cover the flat key colour.
    Cam().showsSky = !isChromaKey;
}

void RefreshColorFog::Refresh(Contexts&, int colorIndex) { RenderSettings::current().fogColor = ColorAt(colorIndex); }

void RefreshColorImage::Refresh(Contexts&, int colorIndex) {
    for (const Ref<ui::Image>& image : _images) image->color = ColorAt(colorIndex);
}

void RefreshColorMaterial::Refresh(Contexts&, int colorIndex) {
    for (const Ref<Material>& material : _destinations) material->color = ColorAt(colorIndex);
}

void RefreshColorMaterialProperty::OnCreate() {
    if (_propertyName.empty()) _propertyName = "_Color";
    _propertyId = Material::PropertyId(_propertyName);
}

void RefreshColorMaterialProperty::Refresh(Contexts&, int colorIndex) {
    for (const Ref<Material>& material : _destinations) material->SetColor(_propertyId, ColorAt(colorIndex));
}

void RefreshSkinI_GameObj::Refresh(Contexts& contexts, int colorIndex) {
    const std::vector<std::string>& ids = _prefabIds->Get();
    const int index =
        HelperService::ConvertI(contexts, _curIndex, colorIndex, static_cast<int>(ids.size()), _convertIOnOutOfBounds);
    // A negative index means that there is no entry to show, and an unchanged one would only
    // rebuild the same object.
    if (index < 0 || index == _curIndex) return;

    _curIndex = index;
    TransformExtensions::ReleaseChildren(*_instParent, contexts);
    contexts.Services.PrefabPool->Acquire(contexts, ids.at(index), _instParent, /*worldPositionStays=*/false);
}
