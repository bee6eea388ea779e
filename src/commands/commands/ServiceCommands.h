// Commands that make one call into a service: sound, camera, screen flash, time, haptics, coin bursts, banners and the
// leaderboard.
#pragma once

#include "ecs/Contexts.h"
#include "game/gameplay/CoinFlight.h"
#include "game/ids/Ids.h"
#include "game/services/TimeService.h"
#include "game/wiring/Commands.h"
#include "platform/core/Log.h"
#include "platform/kits/Haptics.h"
#include "platform/scene/SceneObject.h"

// Holds nothing but the id. The service and the shared contexts are looked up in Run, so the
// command can be built before they are there.
struct CfCmd_Service_Audio_PlayUiSound : CfCmd_Base {
    std::string _soundId;
    FIELDS(_soundId)

    static constexpr IdList Ids = SoundIds::Ids;

    void Run() override { services().PreEnt->Audio_Ui_PlaySoundId(Contexts::sharedInstance(), _soundId); }
};
// A struct and not an alias, so that the wrapper is a type with a name of its own. The other
// wrappers here follow the same pattern.
struct CfCmd_Service_Audio_PlayUiSound_MBeh : CfCmd_Base_T_MBeh<CfCmd_Service_Audio_PlayUiSound> {};

struct CfCmd_Service_Music_Play : CfCmd_Base {
    bool _value = true;  // False stops it.
    // Reaches Play alone, and has no effect when _value is false.
    bool _isForce = false;
    // Passed to Stop as well as to Play, so a command that stops music carries an id too.
    std::string _soundId;
    FIELDS(_value, _isForce, _soundId)

    static constexpr IdList Ids = SoundIds::Ids_Music;

    void Run() override { _value ? services().Music->Play(_soundId, _isForce) : services().Music->Stop(_soundId); }
};
struct CfCmd_Service_Music_Play_MBeh : CfCmd_Base_T_MBeh<CfCmd_Service_Music_Play> {};

struct CfCmd_Service_Cam_SetPriority : CfCmd_Base {
    int _value = 0;
    std::string _id;
    FIELDS(_value, _id)

    static constexpr IdList Ids = CamIds::Ids;

    // The id goes first here, although the fields list the value first.
    void Run() override { services().Cam->Cam_SetPriority(_id, _value); }
};
struct CfCmd_Service_Cam_SetPriority_MBeh : CfCmd_Base_T_MBeh<CfCmd_Service_Cam_SetPriority> {};

struct CfCmd_Service_Cam_ShakeAt : CfCmd_Base {
    std::string _shakeId;
    Vec3 _velocity{1};
    Vec3 _pos;
    // Wins over _pos while it is set. Its position is read at each run, so a moving object is
    // taken where it is at that moment.
    Ref<SceneObject> _posOverride;
    FIELDS(_shakeId, _velocity, _pos, _posOverride)

    static constexpr IdList Ids = ShakeIds::Ids;

    void Run() override {
        // Tests object() and not the handle, so that an override which is only pinned still
        // counts. With _pos at (0, 0, 5) and an override at (2, 0, 0), the shake is at (2, 0, 0).
        services().CamShake->ShakeAt(_posOverride.object() ? _posOverride->position() : _pos, _velocity, _shakeId);
    }
};
struct CfCmd_Service_Cam_ShakeAt_MBeh : CfCmd_Base_T_MBeh<CfCmd_Service_Cam_ShakeAt> {};

struct CfCmd_Service_ScreenFlash_Flash : CfCmd_Base {
    void Run() override { services().ScreenFlash->Flash(); }
};
struct CfCmd_Service_ScreenFlash_Flash_MBeh : CfCmd_Base_T_MBeh<CfCmd_Service_ScreenFlash_Flash> {};

struct CfCmd_Service_ScreenFlash_FlashMini : CfCmd_Base {
    void Run() override { services().ScreenFlash->FlashMini(); }
};
struct CfCmd_Service_ScreenFlash_FlashMini_MBeh : CfCmd_Base_T_MBeh<CfCmd_Service_ScreenFlash_FlashMini> {};

struct CfCmd_Service_Time_ShiftTimescaleInSec : CfCmd_Base {
    // Both numbers are passed on as they are, so content that leaves them out calls the service
    // with 0 and 0.
    float _value = 0;
    float _secReal = 0;
    FIELDS(_value, _secReal)

    void Run() override { services().Time->ShiftTimeScaleInSec(_value, _secReal); }
};
struct CfCmd_Service_Time_ShiftTimescaleInSec_MBeh : CfCmd_Base_T_MBeh<CfCmd_Service_Time_ShiftTimescaleInSec> {};

struct CfCmd_Haptic : CfCmd_Base {
    HapticType _haptic = HapticType::LightImpact;
    FIELDS(_haptic)

    void Run() override {
        // The setting is read at each run, so a change counts from the next pulse on. With
        // vibration off the command does nothing, and the list that holds it goes on.
        if (Contexts::sharedInstance().settings.vibrateOn().Value) kits::Haptics::current().Pulse(_haptic);
    }
};
struct CfCmd_Haptic_MBeh : CfCmd_Base_T_MBeh<CfCmd_Haptic> {};

// Waits a frame: an entity that is made inside a listener would miss the systems that give it its view.
struct CfCmd_Service_Helper_SpawnCoins002 : CfCmd_Base {
    int _count = 3;
    Ref<SceneObject> _pos;
    FIELDS(_count, _pos)

    void Run() override {
        // The lambda captures this and not copies, so _pos and _count are read when it runs: if
        // the object moves from x 1 to x 2 meanwhile, the coins start at x 2. The pin keeps both
        // usable until then; without it, this could dangle. Commands that follow in the same list
        // run before the coins exist.
        TimingExtensions::DelayCmd(
            [this] { services().Helper->SpawnCoins002(Contexts::sharedInstance(), _pos->position(), _count); }, pin());
    }
};
struct CfCmd_Service_Helper_SpawnCoins002_MBeh : CfCmd_Base_T_MBeh<CfCmd_Service_Helper_SpawnCoins002> {};

struct CfCmd_CoinsMover_Begin : CfCmd_Base {
    // Required, as Run has no fallback for an unset one.
    Ref<CoinsMover_MBeh> _coinsMover;
    FIELDS(_coinsMover)

    void Run() override { _coinsMover->Begin(); }
};
struct CfCmd_CoinsMover_Begin_MBeh : CfCmd_Base_T_MBeh<CfCmd_CoinsMover_Begin> {};

struct CfCmd_Service_Leaderboard_Show : CfCmd_Base {
    void Run() override { services().Leaderboard->Show_Ui(); }
};
struct CfCmd_Service_Leaderboard_Show_MBeh : CfCmd_Base_T_MBeh<CfCmd_Service_Leaderboard_Show> {};

// The game goes on without an advertisement service.
template <void (IAdService::*Operation)()>
struct CfCmd_Ad_Banner : CfCmd_Base {
    void Run() override {
        // A missing service is logged and passed over rather than raised as an error, so the
        // commands after this one still run. Returning the call is allowed in a void function
        // because Info itself returns void.
        if (!services().Ad) return Log::Info(" contexts.Services.Ad == null ");
        ((*services().Ad).*Operation)();
    }
};

// The operation is a template argument and not a field, so each banner command is a type of its
// own while the null test is written once.
struct CfCmd_Ad_Banner_Load : CfCmd_Ad_Banner<&IAdService::Banner_Load> {};
struct CfCmd_Ad_Banner_Load_MBeh : CfCmd_Base_T_MBeh<CfCmd_Ad_Banner_Load> {};

struct CfCmd_Ad_Banner_Show : CfCmd_Ad_Banner<&IAdService::Banner_Show> {};
struct CfCmd_Ad_Banner_Show_MBeh : CfCmd_Base_T_MBeh<CfCmd_Ad_Banner_Show> {};

struct CfCmd_Ad_Banner_Hide : CfCmd_Ad_Banner<&IAdService::Banner_Hide> {};
struct CfCmd_Ad_Banner_Hide_MBeh : CfCmd_Base_T_MBeh<CfCmd_Ad_Banner_Hide> {};
