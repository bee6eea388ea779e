// Behaviours that show a value of the game in a widget, without commands.
#pragma once

#include "base/config/KeyValueRows.h"
#include "base/wiring/Entries.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "wiring/events/Listening.h"

// The points that float up from a hit, with their sign.
struct ScorePointFxListener : WhileLinked<OnLinkedEntity<Listening<ScorePointFxEvent>>> {
    Ref<ui::Text> _target;
    FIELDS(_target)

private:
    void Handle(GameEntity& entity, const Component& points) override;
};

struct OnLevelProgress01_SetSlider_MBeh : WhileEnabled<OnOwnEntity<Listening<AnyLevel_Progress01Event>>> {
    Ref<ui::Slider> _slider;
    FIELDS(_slider)

private:
    void OnEnable() override;
    void Handle(GameStateEntity&, const Component& progress) override { _slider->SetValue(progress.Value); }
};

// A bar with a segment for each player, in that player's colour and as wide as that player's share of the score.
struct ColorMeterUi_MBeh : WhileEnabled<OnOwnEntity<Listening<AnyScoreEvent>>> {
    std::vector<Ref<ui::LayoutElement>> _layoutElems;
    std::vector<Ref<ui::Text>> _texts;  // One for each segment.
    int _minPercentDisplay = 10;
    FIELDS(_layoutElems, _texts, _minPercentDisplay)

private:
    void OnEnable() override;
    void Handle(GameEntity& entity, const Component& score) override;
    void Draw(Contexts& contexts);
};

// Follows the timer trigger that the linked entity names.
class OnTriggerTimerEntId_TriggerTimer_Base_MBeh
    : public WhileLinked<OnLinkedEntity<Listening<Trigger_Timer_EntIdEvent>>>,
      public ITrigger_TimerListener {
public:
    void AfterLink(Contexts& contexts, GameEntity& entity) override;
    void BeforeUnlink(Contexts& contexts, GameEntity& entity) override;

private:
    void Handle(GameEntity& entity, const Component& timer) final;
    void SubscribeTimer(TrigEntity& trigEnt);
    void UnsubscribeTimer();

    KeptEntity<TrigEntity> _trigListenEnt;
};

// Minutes and seconds.
struct OnTriggerTimerEntId_TriggerTimer_Text_MBeh : OnTriggerTimerEntId_TriggerTimer_Base_MBeh {
    Ref<ui::Text> _text;
    bool _isReverse = false;  // Shows the time left, which stops at 0.
    FIELDS(_text, _isReverse)

    void OnTrigger_Timer(TrigEntity& entity, float Value_Total, float Value_Passed) override;
};

// The label's own text is the pattern.
struct Text_LevelI_MBeh : GameBehaviour {
    int _offset = 0;
    Ref<ui::Text> _text;
    FIELDS(_offset, _text)

private:
    void OnCreate() override { _initText = _text->text; }
    void OnEnable() override;

    std::string _initText;
};

struct Text_Rating_MBeh : GameBehaviour {
    Ref<ui::Text> _text;
    FIELDS(_text)

private:
    void OnEnable() override;
};

// Gives rectangles a multiple of another's height.
struct OnEnable_SetHRelative_MBeh : Behaviour {
    Ref<ui::RectTransform> _from;
    std::vector<RectTrToFloat_KV> _to;
    FIELDS(_from, _to)

private:
    void OnEnable() override;
};

struct OnAwake_DevMenu_ShowHide_MBeh : GameBehaviour {
    std::vector<Ref<SceneObject>> _devMenuGObjs;
    FIELDS(_devMenuGObjs)

private:
    void OnCreate() override;
};

struct StrToAnimClipMBeh : Behaviour {
    StrToAnimClipDict _dict;
    FIELDS(_dict)

    [[nodiscard]] auto& Dict() { return _dict.Dict(); }
};

struct StrToAnimClipPlayerMBeh : Behaviour {
    Ref<Animator> _anim;
    Ref<StrToAnimClipMBeh> _clips;
    std::string _animClipKey;
    float _animSpeed = 1;
    FIELDS(_anim, _clips, _animClipKey, _animSpeed)

    void Play();
};
