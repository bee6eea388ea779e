// The snapshots of transforms, rectangles and image colours. The stored values are fields, so a snapshot that was never
// kept restores what content wrote there.
#pragma once

#include "base/wiring/Snapshots.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

// Works on local values, so Restore puts the object back relative to its parent, wherever the
// parent has moved since.
struct KeepRestore_TransformValues : KeepRestore_Base {
    Ref<SceneObject> Tr;
    Vec3 PosLocal;
    Vec3 RotLocalEuler;
    // Scale 1 on each axis: restoring without a Keep or a value from content gives normal size,
    // where zeros would collapse the object.
    Vec3 ScaleLocal{1};
    FIELDS(Tr, PosLocal, RotLocalEuler, ScaleLocal)

    void Keep() override {
        PosLocal = Tr->localPosition();
        RotLocalEuler = Tr->localEulerAngles();
        ScaleLocal = Tr->localScale();
    }
    void Restore() override {
        Tr->SetLocalPosition(PosLocal);
        Tr->SetLocalEulerAngles(RotLocalEuler);
        Tr->SetLocalScale(ScaleLocal);
    }
};
// This behaviour form is the one that gets registered; the plain record above only serves as its
// argument.
struct KeepRestore_TransformValues_MBeh : KeepRestore_Base_T_MBeh<KeepRestore_TransformValues> {};

// For objects whose position and rotation have to survive a Restore.
struct KeepRestore_Transform_Scale : KeepRestore_Base {
    Ref<SceneObject> Tr;
    Vec3 ScaleLocal{1};
    FIELDS(Tr, ScaleLocal)

    void Keep() override { ScaleLocal = Tr->localScale(); }
    void Restore() override { Tr->SetLocalScale(ScaleLocal); }
};
struct KeepRestore_Transform_Scale_MBeh : KeepRestore_Base_T_MBeh<KeepRestore_Transform_Scale> {};

// Leaves out the pivot, and the object's own transform.
struct KeepRestore_RectTransformValues : KeepRestore_Base {
    Ref<ui::RectTransform> RectTr;
    Vec3 Anchor_Min;
    Vec3 Anchor_Max;
    Vec2 AnchoredPos;
    Vec3 SizeDelta;
    FIELDS(RectTr, Anchor_Min, Anchor_Max, AnchoredPos, SizeDelta)

    void Keep() override {
        // Anchors and size have two numbers but are stored with three. The added z of 0 is dropped
        // on the way back: (0.5, 1) is kept as (0.5, 1, 0) and restored as (0.5, 1).
        Anchor_Min = Vec3(RectTr->anchorMin, 0);
        Anchor_Max = Vec3(RectTr->anchorMax, 0);
        AnchoredPos = RectTr->anchoredPosition;
        SizeDelta = Vec3(RectTr->sizeDelta, 0);
    }
    // The four belong together: position and size are measured from the anchors, so restoring only
    // some of them would give another rectangle.
    void Restore() override {
        RectTr->anchorMin = Vec2(Anchor_Min);
        RectTr->anchorMax = Vec2(Anchor_Max);
        RectTr->anchoredPosition = AnchoredPos;
        RectTr->sizeDelta = Vec2(SizeDelta);
    }
};
struct KeepRestore_RectTransformValues_MBeh : KeepRestore_Base_T_MBeh<KeepRestore_RectTransformValues> {};

struct KeepRestore_Image_Color : KeepRestore_Base {
    Ref<ui::Image> _image;
    // Without a Keep or a value from content, Restore sets this clear colour.
    Color _color = Math::kClear;
    FIELDS(_image, _color)

    void Keep() override { _color = _image->color; }
    void Restore() override { _image->color = _color; }
};
struct KeepRestore_Image_Color_MBeh : KeepRestore_Base_T_MBeh<KeepRestore_Image_Color> {};
