// Commands that make one call into a service: sound, camera, screen flash, time, haptics, coin bursts, banners and the
// leaderboard.
#pragma once

#include "base/gameplay/CoinFlight.h"
#include "base/ids/Ids.h"
#include "base/services/TimeService.h"
#include "base/wiring/Commands.h"
#include "platform/core/Log.h"
#include "platform/kits/Haptics.h"
#include "platform/scene/SceneObject.h"
#include "schema/Contexts.h"

// Each Run is handed the game's Contexts, takes from it what it needs, mostly one of the Services,
// and passes its own fields on as arguments. No result comes back, and the commands keep nothing
// between runs. Sounds, cameras and shakes are named by strings, and the Ids of such a command
// list the names on offer. The call to spawn coins is made later than Run, so what it uses has to
// live longer. The banner commands share one template and differ only in the service method it is
// given.
struct CfCmd_Service_Audio_PlayUiSound : CfCmd_Game_Base {
    std::string _soundId;
    FIELDS(_soundId)

    static constexpr IdList Ids = SoundIds::Ids;

    void Run(Contexts& contexts) override { contexts.Services.PreEnt->Audio_Ui_PlaySoundId(contexts, _soundId); }
};
struct CfCmd_Service_Audio_PlayUiSound_MBeh : CfCmd_Base_T_MBeh<CfCmd_Service_Audio_PlayUiSound> {};

struct CfCmd_Service_Music_Play : CfCmd_Game_Base {
    bool _value = true;  // False stops it.
    // Matters only for playing; the call that stops the music does not receive it.
    bool _isForce = false;
    // Needed in both directions, as stopping also says which music is meant.
    std::string _soundId;
    FIELDS(_value, _isForce, _soundId)

    static constexpr IdList Ids = SoundIds::Ids_Music;

    void Run(Contexts& contexts) override {
        IMusicService& music = *contexts.Services.Music;
        _value ? music.Play(_soundId, _isForce) : music.Stop(_soundId);
    }
};
struct CfCmd_Service_Music_Play_MBeh : CfCmd_Base_T_MBeh<CfCmd_Service_Music_Play> {};

struct CfCmd_Service_Cam_SetPriority : CfCmd_Game_Base {
    // Passed on as it is: 0 is a priority like any other here, not a sign that none was set.
    int _value = 0;
    std::string _id;
    FIELDS(_value, _id)

    static constexpr IdList Ids = CamIds::Ids;

    void Run(Contexts& contexts) override { contexts.Services.Cam->Cam_SetPriority(_id, _value); }
};
struct CfCmd_Service_Cam_SetPriority_MBeh : CfCmd_Base_T_MBeh<CfCmd_Service_Cam_SetPriority> {};

struct CfCmd_Service_Cam_ShakeAt : CfCmd_Game_Base {
    std::string _shakeId;
    Vec3 _velocity{1};
    Vec3 _pos;
    // Optional. While it refers to an object, _pos is not used.
    Ref<SceneObject> _posOverride;
    FIELDS(_shakeId, _velocity, _pos, _posOverride)

    static constexpr IdList Ids = ShakeIds::Ids;

    void Run(Contexts& contexts) override {
        // The object's position is read at the moment of the run, so a moving object gives the
        // place where it is now. With _pos at (0, 0, 0) and the object at (4, 0, 2), the shake is
        // placed at (4, 0, 2).
        const Vec3 pos = _posOverride.object() ? _posOverride->position() : _pos;
        contexts.Services.CamShake->ShakeAt(pos, _velocity, _shakeId);
    }
};
struct CfCmd_Service_Cam_ShakeAt_MBeh : CfCmd_Base_T_MBeh<CfCmd_Service_Cam_ShakeAt> {};

struct CfCmd_Service_ScreenFlash_Flash : CfCmd_Game_Base {
    void Run(Contexts& contexts) override { contexts.Services.ScreenFlash->Flash(); }
};
struct CfCmd_Service_ScreenFlash_Flash_MBeh : CfCmd_Base_T_MBeh<CfCmd_Service_ScreenFlash_Flash> {};

struct CfCmd_Service_ScreenFlash_FlashMini : CfCmd_Game_Base {
    void Run(Contexts& contexts) override { contexts.Services.ScreenFlash->FlashMini(); }
};
struct CfCmd_Service_ScreenFlash_FlashMini_MBeh : CfCmd_Base_T_MBeh<CfCmd_Service_ScreenFlash_FlashMini> {};

// Both numbers start at 0 and are passed on unchecked, so a time scale of 0 is a real request and
// not an unset field.
struct CfCmd_Service_Time_ShiftTimescaleInSec : CfCmd_Game_Base {
    float _value = 0;
    float _secReal = 0;
    FIELDS(_value, _secReal)

    void Run(Contexts& contexts) override { contexts.Services.Time->ShiftTimeScaleInSec(_value, _secReal); }
};
struct CfCmd_Service_Time_ShiftTimescaleInSec_MBeh : CfCmd_Base_T_MBeh<CfCmd_Service_Time_ShiftTimescaleInSec> {};

struct CfCmd_Haptic : CfCmd_Game_Base {
    HapticType _haptic = HapticType::LightImpact;
    FIELDS(_haptic)

    void Run(Contexts& contexts) override {
        // The setting is read at each run, so a change by the player counts from the next pulse
        // on. When it is off, the haptics are not touched at all, and whoever runs the command
        // need not ask first.
        if (contexts.settings.vibrateOn().Value) kits::Haptics::current().Pulse(_haptic);
    }
};
struct CfCmd_Haptic_MBeh : CfCmd_Base_T_MBeh<CfCmd_Haptic> {};

// Waits a frame: an entity that is made inside a listener would miss the systems that give it its view.
struct CfCmd_Service_Helper_SpawnCoins002 : CfCmd_Game_Base {
    int _count = 3;
    Ref<SceneObject> _pos;
    FIELDS(_count, _pos)

    void Run(Contexts& contexts) override {
        // The lambda reads _pos and _count when the delayed call is made, not now, so a later
        // change of either still counts, and the object in _pos must still be there. It also keeps
        // a reference to the contexts, which therefore have to outlast the wait. The pin goes
        // along to keep the command itself alive.
        TimingExtensions::DelayCmd(
            [this, &contexts] { contexts.Services.Helper->SpawnCoins002(contexts, _pos->position(), _count); }, pin());
    }
};
struct CfCmd_Service_Helper_SpawnCoins002_MBeh : CfCmd_Base_T_MBeh<CfCmd_Service_Helper_SpawnCoins002> {};

// The work is done by an object of the scene and not by a service; the contexts are handed to it
// for that.
struct CfCmd_CoinsMover_Begin : CfCmd_Game_Base {
    Ref<CoinsMover_MBeh> _coinsMover;
    FIELDS(_coinsMover)

    void Run(Contexts& contexts) override { _coinsMover->Begin(contexts); }
};
struct CfCmd_CoinsMover_Begin_MBeh : CfCmd_Base_T_MBeh<CfCmd_CoinsMover_Begin> {};

struct CfCmd_Service_Leaderboard_Show : CfCmd_Game_Base {
    void Run(Contexts& contexts) override { contexts.Services.Leaderboard->Show_Ui(); }
};
struct CfCmd_Service_Leaderboard_Show_MBeh : CfCmd_Base_T_MBeh<CfCmd_Service_Leaderboard_Show> {};

// The game goes on without an advertisement service.
template <void (IAdService::*Operation)()>
struct CfCmd_Ad_Banner : CfCmd_Game_Base {
    // Operation is fixed at compile time, so a banner command has no field to set, and a method
    // that IAdService lacks does not compile.
    void Run(Contexts& contexts) override {
        // Has to come before the call, which dereferences the service. Its absence is logged as
        // information, not as an error.
        if (!contexts.Services.Ad) return Log::Info(" contexts.Services.Ad == null ");
        ((*contexts.Services.Ad).*Operation)();
    }
};

// Gives one use of the template a name that its wrapper can take. Here the call in Run becomes
// Banner_Load on the service.
struct CfCmd_Ad_Banner_Load : CfCmd_Ad_Banner<&IAdService::Banner_Load> {};
struct CfCmd_Ad_Banner_Load_MBeh : CfCmd_Base_T_MBeh<CfCmd_Ad_Banner_Load> {};

struct CfCmd_Ad_Banner_Show : CfCmd_Ad_Banner<&IAdService::Banner_Show> {};
struct CfCmd_Ad_Banner_Show_MBeh : CfCmd_Base_T_MBeh<CfCmd_Ad_Banner_Show> {};

struct CfCmd_Ad_Banner_Hide : CfCmd_Ad_Banner<&IAdService::Banner_Hide> {};
struct CfCmd_Ad_Banner_Hide_MBeh : CfCmd_Base_T_MBeh<CfCmd_Ad_Banner_Hide> {};
