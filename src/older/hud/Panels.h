// Parts of the interface that move by themselves: the power bar's colours, the countdown to continue over the enemy at
// which the hero fell, and the gift box.
// Heights are anchors, that is fractions of the parent, and steps are taken once a frame.
#pragma once

#include "older/core/OlderRoot.h"
#include "older/settings/Saves.h"
#include "platform/graphics/Sprite.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace older {

// Greys out the bar and its border, on whose object it sits, while a perfect run needs no tap.
class BorderComponent : public Behaviour {
public:
    float speedChangeColor = 1;
    Color disableColor, enableColor;
    Ref<ui::Image> powerBarImage, powerImage;
    FIELDS(speedChangeColor, disableColor, enableColor, powerBarImage, powerImage)

    void SetEnableColor();
    void SetDisableColor() { tagColor = powerBarTagColor = powerTagColor = disableColor; }
    // Kept for the border's own switching, which changes nothing in this version: the HUD asks for
    // SetEnableBorder whenever the border moves up for a new enemy, and its colours stay as they are.
    void SetEnableBorder() {}
    void SetDisableBorder() {}

private:
    void OnCreate() override;
    void Update() override;

    Ref<ui::Image> borderImage;
    Color startPowerBarColor, startPowerColor;
    Color tagColor, powerBarTagColor, powerTagColor;  // What the three images fade toward.
};

// A picture of the hero sinks to the middle while a circle runs out; then the chance to continue is gone.
class ContiniousScript : public Behaviour {
public:
    Ref<ui::Image> _circleBarImage;
    Ref<ui::RectTransform> _playerRectTransform;
    float _step = 0.01f;
    FIELDS(_circleBarImage, _playerRectTransform, _step)

    void StartMovePlayer();
    void StopMovePlayer() { _movePlayerCoroutine.Stop(); }

private:
    Routine MovePlayer();

    RoutineHandle _movePlayerCoroutine;
};

// Shows on its object's image the enemy at which the hero fell: the one of its pictures that is drawn from a model of
// the enemy's name. Without one, the image keeps what it shows.
class EnemyPicture : public Behaviour {
public:
    std::vector<Ref<ModelSprite>> pictures;
    FIELDS(pictures)

    void ShowEnemy();
};

// A picture of the hero drops onto a box and breaks it for coins; a tap gets him there at once.
class PresentPanelScript : public Behaviour {
public:
    Ref<ui::Image> _boxImage;
    Ref<Sprite> _destroyedBox;
    Ref<Animator> _boxAnimator;
    Ref<ui::RectTransform> _playerRectTransform;
    Ref<Sprite> _playerAttack;
    float _speed = 0.1f;
    Ref<ui::Text> _textCoins;
    Ref<ShopInfo> shopInfo;
    Ref<ParticleSystem> _particle;  // Optional.
    FIELDS(_boxImage, _destroyedBox, _boxAnimator, _playerRectTransform, _playerAttack, _speed, _textCoins, shopInfo,
           _particle)

    void StartPresentMovePlayer();

private:
    void OnCreate() override;
    void OnDisable() override { RestartImages(); }
    void Update() override;

    [[nodiscard]] float landingHeight() const;
    Routine MovePlayer();
    Routine DestroyBox();
    void SetUpEndPositionPlayer();
    void RestartImages();

    Ref<ui::Image> _playerImage;
    Ref<Sprite> _startImageBox, _playerStartImage;
    Vec2 _startAnchoreMin, _startAnchoreMax;
    RoutineHandle _movePlayerCoroutine;
    bool _isPresentTaked = false;
};

}  // namespace older
