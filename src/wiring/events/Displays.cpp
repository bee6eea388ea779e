/*
 * Puts game values into widgets: listeners redraw when their event fires, while the plain
 * behaviours write once when enabled, created or called. Listeners on an entity of their own get
 * no present value from Begin, so their OnEnable starts listening first and then fills the widget.
 * The timer display holds two subscriptions, one on the linked entity for the trigger's id and one
 * on the trigger itself.
 */
#include "wiring/events/Displays.h"

#include <fmt/core.h>

#include "base/views/AnimatorExtensions.h"
#include "platform/core/Format.h"
#include "platform/graphics/Material.h"
#include "platform/ui/Image.h"
#include "schema/Contexts.h"

void ScorePointFxListener::Handle(GameEntity& /*entity*/, const Component& points) {
    // Widened to 64 bits before abs, because the lowest int has no positive counterpart in 32
    // bits.
    _target->text = Format(points.Value > 0 ? "+{0}" : "-{0}", std::abs(int64_t{points.Value}));
}

void OnLevelProgress01_SetSlider_MBeh::OnEnable() {
    WhileEnabled::OnEnable();
    // Must follow the base call: CatchUp returns at once while no entity is being listened on.
    CatchUp();
}

void ColorMeterUi_MBeh::OnEnable() {
    WhileEnabled::OnEnable();
    Contexts& contexts = RunningGame();
    // With no players the segments stay as they were until a player's score changes.
    if (contexts.Services.Groups->Game_Player_None_Destroy().count() > 0) Draw(contexts);
}

void ColorMeterUi_MBeh::Handle(GameEntity& entity, const Component& /*score*/) {
    // Scores of other entities are no part of the bar, so they cause no redraw.
    if (entity.isPlayer()) Draw(contexts());
}

void ColorMeterUi_MBeh::Draw(Contexts& contexts) {
    const auto players = contexts.Services.Groups->Game_Player_None_Destroy().GetEntities();
    float total = 0;
    for (const GameEntity* player : players) total += static_cast<float>(player->score().Value);

    // Players beyond the last segment get none, yet their scores still count in the total.
    for (size_t i = 0; i < _layoutElems.size(); ++i) {
        ui::LayoutElement& segment = *_layoutElems[i];
        ui::Text& label = *_texts.at(i);
        segment.object().SetActive(i < players.size());
        label.object().SetActive(i < players.size());
        if (i >= players.size()) continue;

        segment.object().Get<ui::Image>()->color = players[i]->material().Value->color;
        segment.flexibleWidth = static_cast<float>(players[i]->score().Value);
        // Scores of 95 and 5 give 95% and 5%; with a minimum of 10 the second label stays empty. A
        // total of 0 gives 0 instead of a division by zero.
        const int percent = total == 0 ? 0 : Math::RoundToInt(segment.flexibleWidth / total * 100);
        label.text = percent >= _minPercentDisplay ? Format("{0}%", percent) : "";
    }
}

void OnTriggerTimerEntId_TriggerTimer_Base_MBeh::AfterLink(Contexts& contexts, GameEntity& entity) {
    // Comes before the base call, which may catch up and subscribe to the new entity's timer;
    // dropping the old one afterwards would drop the new one instead.
    UnsubscribeTimer();
    WhileLinked::AfterLink(contexts, entity);
}

void OnTriggerTimerEntId_TriggerTimer_Base_MBeh::BeforeUnlink(Contexts& contexts, GameEntity& entity) {
    UnsubscribeTimer();
    WhileLinked::BeforeUnlink(contexts, entity);
}

void OnTriggerTimerEntId_TriggerTimer_Base_MBeh::Handle(GameEntity& /*entity*/, const Component& timer) {
    TrigEntity* trigger = contexts().trig.GetEntityWithId(timer.Id_TrigEnt);
    if (!trigger || !trigger->hasTrigger_Timer()) return;
    UnsubscribeTimer();
    SubscribeTimer(*trigger);
}

void OnTriggerTimerEntId_TriggerTimer_Base_MBeh::SubscribeTimer(TrigEntity& trigEnt) {
    trigEnt.AddTrigger_TimerListener(this);
    _trigListenEnt = trigEnt;
    // Shows the trigger's present time at once instead of waiting for its next event.
    OnTrigger_Timer(trigEnt, trigEnt.trigger_Timer().Value_Total, trigEnt.trigger_Timer().Value_Passed);
}

void OnTriggerTimerEntId_TriggerTimer_Base_MBeh::UnsubscribeTimer() {
    // Does nothing when no trigger is held or it is gone, so repeated calls do no harm.
    if (TrigEntity* trigger = std::exchange(_trigListenEnt, {}).get()) trigger->RemoveTrigger_TimerListener(this);
}

void OnTriggerTimerEntId_TriggerTimer_Text_MBeh::OnTrigger_Timer(TrigEntity& /*entity*/, float Value_Total,
                                                                 float Value_Passed) {
    // With 3.2 of 10 seconds passed this gives 7 in reverse and 3 forwards. An overrun in reverse
    // is held at 0. Minutes wrap at the hour: 3725 seconds show as 02:05.
    const int seconds =
        std::max(0, _isReverse ? Math::CeilToInt(Value_Total - Value_Passed) : Math::FloorToInt(Value_Passed));
    _text->text = Format("{0:D2}:{1:D2}", seconds / 60 % 60, seconds % 60);
}

void Text_LevelI_MBeh::OnEnable() {
    Contexts& contexts = RunningGame();
    // Formats the pattern kept by OnCreate, since the label itself loses its placeholder on the
    // first write.
    _text->text = Format(_initText, Math::SaturatingAdd(contexts.Services.Helper->GetLevelCurI(contexts), _offset));
}

void Text_Rating_MBeh::OnEnable() {
    Contexts& contexts = RunningGame();
    const ::Services& services = contexts.Services;
    _text->text = Format(services.LevelRating->GetMessage(services.Helper->GetLevelCurI(contexts)));
}

void OnEnable_SetHRelative_MBeh::OnEnable() {
    // A height of 200 and a factor of 0.5 give 100; later changes of the source are picked up only
    // at the next enable.
    for (const auto& [rect, factor] : _to) rect->SetSize(ui::Axis::Vertical, _from->size().y * factor);
}

void OnAwake_DevMenu_ShowHide_MBeh::OnCreate() {
    const bool available = RunningGame().Services.Config->DevMenu_Available();
    for (const Ref<SceneObject>& control : _devMenuGObjs) control->SetActive(available);
}

void StrToAnimClipPlayerMBeh::Play() {
    const auto clip = _clips->Dict().find(_animClipKey);
    // An unknown key throws before the animator is touched.
    if (clip == _clips->Dict().end()) throw OutOfRangeError(fmt::format("There is no clip \"{}\"", _animClipKey));
    AnimatorExtensions::PlayClip(_anim, clip->second, _animSpeed);
}
