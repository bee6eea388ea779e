// The registry through which game code reaches services, always by their interface.
//
// Start-up fills most slots; a service that lives on a scene object puts itself in when the object is created. Using
// an empty slot is an error.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "schema/services/ConfigService.h"
#include "schema/services/EngineServices.h"
#include "schema/services/FactoryServices.h"
#include "schema/services/LevelServices.h"
#include "schema/services/MetaServices.h"

class Services {
public:
    Ref<ICharDataService> CharData;
    Ref<ICurMapService> CurMap;
    Ref<IGameEntService> GameEnt;
    Ref<IPreEntService> PreEnt;
    Ref<ICmdEntService> CmdEnt;
    Ref<ITrigEntService> TrigEnt;
    Ref<IEquipService> Equip;
    Ref<IDistanceToSkinIService> DistanceToSkinI;
    Ref<IGroupService> Groups;
    Ref<IGameConfigService> Config;
    Ref<IGameDirectorService> GameDirector;
    Ref<IAchieveService> Achieve;
    Ref<ILevelService> Levels;
    Ref<IMapSectionService> LevelPools;
    Ref<IMapSectionPrefabService> MapSectionPrefabs;
    Ref<IPlayerPreviewService> PlayerPreview;
    Ref<ISceneObjService> SceneObj;
    Ref<ITimeService> Time;
    Ref<IViewParentService> ViewParents;
    Ref<IWmLayerService> WmLayer;
    Ref<IPrefabHolder> PrefabHolder;
    Ref<IPrefabPoolService> PrefabPool;
    Ref<IRandomService> Random;
    Ref<IHelperService> Helper;
    Ref<ICreateReleaseViewService> CreateReleaseView;
    Ref<ILevelRatingService> LevelRating;
    Ref<IFogService> Fog;
    Ref<ILeaderboardService> Leaderboard;
    Ref<IPowerBarService> PowerBar;
    Ref<IAdService> Ad;
    Ref<IAnalyticsService> Analytics;
    Ref<ITrophiesService> Trophies;
    Ref<IMatchService> Match;
    Ref<IBotService> Bots;
    Ref<ICameraService> Cam;
    Ref<ICamShakeService> CamShake;
    Ref<ILogService> Log;
    Ref<IAudioUiService> AudioUi;
    Ref<IMusicService> Music;
    Ref<IScreenFlashService> ScreenFlash;

    // Makes a service that no scene or asset owns and keeps it for as long as the registry lives:
    //     services.Fog = services.Own<FogService>();
    template <class T, class... Args>
    T* Own(Args&&... args) {
        T* service = new T(std::forward<Args>(args)...);
        _owned.push_back(std::unique_ptr<Object>(service));
        return service;
    }

private:
    std::vector<std::unique_ptr<Object>> _owned;
};
