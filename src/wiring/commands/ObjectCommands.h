// Commands that switch scene objects and behaviours on and off, and that move and scale objects.
#pragma once

#include "base/ids/Ids.h"
#include "base/wiring/Commands.h"
#include "base/wiring/GameObjProvider.h"
#include "base/wiring/Providers.h"
#include "platform/tween/Tween.h"

// Each command reads its targets and values from its fields when it runs and changes scene objects
// on the spot; only the tween goes on after Run has returned. Several commands pair a plain field
// with an optional provider, and ProvidedOr picks between the two, so that a target or value can
// come from the running game. Nothing is followed afterwards: if a source changes later, the
// command has to run again.
struct CfCmd_GameObj_Active : CfCmd_Base {
    bool _value = false;
    Ref<IProvider<bool>> _valueOverride;
    std::vector<Ref<SceneObject>> _gameObjs;
    std::vector<Ref<ISceneObjectProvider>> _gameObjProviders;
    FIELDS(_value, _valueOverride, _gameObjs, _gameObjProviders)

    void Run() override {
        // Read once, before the loops, so that every object gets the same value even if switching
        // one of them changes what the provider would answer.
        const bool active = ProvidedOr(_valueOverride, _value);
        for (const Ref<SceneObject>& object : _gameObjs) object->SetActive(active);
        // These objects are asked for only now, after the plain list has been switched. Each
        // provider must have an object to give by then. An object that is in both lists is merely
        // set twice to the same value.
        for (const auto& provider : _gameObjProviders) provider->Get()->SetActive(active);
    }
};
struct CfCmd_GameObj_Active_MBeh : CfCmd_Base_T_MBeh<CfCmd_GameObj_Active> {};

struct CfCmd_Beh_Enabled : CfCmd_Base {
    bool _value = false;
    Ref<Behaviour> _mBeh;
    FIELDS(_value, _mBeh)

    void Run() override { _mBeh->SetEnabled(_value); }
};
struct CfCmd_Beh_Enabled_MBeh : CfCmd_Base_T_MBeh<CfCmd_Beh_Enabled> {};

// The same, under the name that content uses for the game's own behaviours.
struct CfCmd_MBeh_Enabled : CfCmd_Beh_Enabled {};
struct CfCmd_MBeh_Enabled_MBeh : CfCmd_Base_T_MBeh<CfCmd_MBeh_Enabled> {};

// Where both have an entry of one name, that of `_reading` wins.
struct CfCmd_GameObjProvider_UnionWith : CfCmd_Base {
    Ref<GameObjProvider> _changing;
    Ref<IProvider<Ref<GameObjProvider>>> _changingOverride;
    Ref<GameObjProvider> _reading;
    Ref<IProvider<Ref<GameObjProvider>>> _readingOverride;
    FIELDS(_changing, _changingOverride, _reading, _readingOverride)

    void Run() override {
        // Entries go into the changing side, and the other side is only their source. If _changing
        // has A and B, and _reading has B and C, the result has A as it was, and B and C as
        // _reading has them.
        ProvidedOr(_changingOverride, _changing)
            ->Union(*ProvidedOr(_readingOverride, _reading), /*replaceExisting=*/true);
    }
};
struct CfCmd_GameObjProvider_UnionWith_MBeh : CfCmd_Base_T_MBeh<CfCmd_GameObjProvider_UnionWith> {};

// Replaces the local scale and does not multiply it, so a second run with the same value changes
// nothing more.
struct CfCmd_Transform_ScaleLocal : CfCmd_Base {
    Ref<SceneObject> _change;
    Vec3 _toValue{1};
    FIELDS(_change, _toValue)

    void Run() override { _change->SetLocalScale(_toValue); }
};
struct CfCmd_Transform_ScaleLocal_MBeh : CfCmd_Base_T_MBeh<CfCmd_Transform_ScaleLocal> {};

// Copies the provided number once for each run. To animate the scale with a changing number, the
// command must run at each change.
struct CfCfCmd_ProviderSingle_ToScale : CfCmd_Base {
    Ref<IProvider<float>> _providerSingle;
    Ref<SceneObject> _target;
    FIELDS(_providerSingle, _target)

    void Run() override { _target->SetLocalScale(Vec3(_providerSingle->Get())); }
};
struct CfCmd_ProviderSingle_ToScale_MBeh : CfCmd_Base_T_MBeh<CfCfCmd_ProviderSingle_ToScale> {};

// In the interface, the last sibling is drawn on top.
struct CfCmd_Transform_SetAsLastSibling : CfCmd_Base {
    Ref<SceneObject> _transform;
    FIELDS(_transform)

    void Run() override { _transform->SetAsLastSibling(); }
};
struct CfCmd_Transform_SetAsLastSibling_MBeh : CfCmd_Base_T_MBeh<CfCmd_Transform_SetAsLastSibling> {};

struct CfCmd_Transform_SetPosFromGameObjProvider : CfCmd_Base {
    // Must be the key of an entry that _provider holds when the command runs.
    std::string _gameObjKey;
    Ref<GameObjProvider> _provider;
    Ref<SceneObject> _target;
    FIELDS(_gameObjKey, _provider, _target)

    static constexpr IdList Ids = GameObjProviderIds::Ids;

    // The key is looked up at each run, so an entry that a union has replaced in the meantime is
    // found in its new form. Only the position is taken; rotation and scale stay as they are.
    void Run() override { _target->SetPosition(_provider->Get(_gameObjKey)->position()); }
};
struct CfCmd_Transform_SetPosFromGameObjProvider_MBeh : CfCmd_Base_T_MBeh<CfCmd_Transform_SetPosFromGameObjProvider> {};

struct CfCmd_Transform_SetPosFromTransform : CfCmd_Base {
    Ref<SceneObject> _moving;
    // Each end has its own optional provider, so one can come from the running game while the
    // other stays a fixed reference.
    Ref<ISceneObjectProvider> _movingOverride_GameObjProvider;
    Ref<SceneObject> _toPos;
    Ref<ISceneObjectProvider> _toOverride_GameObjProvider;
    FIELDS(_moving, _movingOverride_GameObjProvider, _toPos, _toOverride_GameObjProvider)

    void Run() override {
        const Ref<SceneObject> moving = ProvidedOr(_movingOverride_GameObjProvider, _moving);
        // Uses position() and not localPosition(), so the two objects need not have the same
        // parent.
        moving->SetPosition(ProvidedOr(_toOverride_GameObjProvider, _toPos)->position());
    }
};
struct CfCmd_Transform_SetPosFromTransform_MBeh : CfCmd_Base_T_MBeh<CfCmd_Transform_SetPosFromTransform> {};

// Copies local values as bare numbers, with no conversion between parents. If the parents differ,
// so can the places: a local position of (0, 1, 0) under a parent at x = 5 lies 5 units from the
// same local position under a parent at x = 0, if neither parent is turned or scaled.
struct CfCmd_Transform_SetValues_FromTransform : CfCmd_Base {
    Ref<SceneObject> _change;
    Ref<SceneObject> _toPos;
    // The three switches are independent and start on. With all of them off, Run does nothing.
    bool _setPosLocal = true;
    bool _setRotLocal = true;
    bool _setScaleLocal = true;
    FIELDS(_change, _toPos, _setPosLocal, _setRotLocal, _setScaleLocal)

    void Run() override {
        if (_setPosLocal) _change->SetLocalPosition(_toPos->localPosition());
        if (_setRotLocal) _change->SetLocalRotation(_toPos->localRotation());
        if (_setScaleLocal) _change->SetLocalScale(_toPos->localScale());
    }
};
struct CfCmd_Transform_SetValues_FromTransform_MBeh : CfCmd_Base_T_MBeh<CfCmd_Transform_SetValues_FromTransform> {};

// Heads for where `_to` is now, in game time.
struct CfCmd_TweenMove : CfCmd_Base {
    Ref<SceneObject> _moving;
    Ref<SceneObject> _to;
    float _sec = 0.5f;
    Ease _ease = Ease::Linear;
    CommandList _onCompleteCommands;
    FIELDS(_moving, _to, _sec, _ease, _onCompleteCommands)

    void Run() override {
        const Tween tween = Tweens::Move(_moving, _to->position(), _sec).SetEase(_ease);
        // With nothing to run at the end, no callback is set, and so the tween does not hold on to
        // this command through one.
        if (_onCompleteCommands.empty()) return;
        // The callback runs after Run has returned and reads the list through `this`, as it stands
        // when the move ends. The captured pin is not used in the body; it is there to keep the
        // command alive until then, and must stay in the capture.
        tween.OnComplete([this, pinned = pin()] { CfCmd_Extensions::Run(_onCompleteCommands); });
    }
};
struct CfCmd_TweenMove_MBeh : CfCmd_Base_T_MBeh<CfCmd_TweenMove> {};
