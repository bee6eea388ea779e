// The first scene. It starts the game and stays for the whole run.
local object(name, components) = { name: name, components: components };

{
  objects: [
    object('GameController', [{
      type: 'GameController',
      _gameConfigObj: '@config/Game',
      _colorsObj: '@config/SkinColors',
      _levelRatingService: '@config/Ratings',
      _prefabHolder: '@config/Prefabs',
      _equipService: '@catalogues/Equipment',
      _trophiesServiceSObj: '@catalogues/Trophies',
      _achieveService: '@catalogues/Achievements',
      _levelGenObj: '@levels/List',
      _camService: 'CameraService',
      _localizeService: 'Localization',
      _analyticsService: 'Analytics',
    }]),
    object('MainCamera', [{ type: 'Camera' }, { type: 'CameraBrain' }]) + { tag: 'MainCamera' },
    object('CameraService', [{ type: 'EngineCamService' }]),
    object('Localization', [{ type: 'LocalizeService', Fonts_Default: '@fonts/ByLanguage' }]),
    object('Analytics', [{
      type: 'AnalyticsService_MBeh',
      _social: { type: 'SocialSdk_Init_MBeh' },
      _attribution: { type: 'AttributionSdk_Init_MBeh' },
      _metrics: { type: 'MetricsSetup' },
    }]),
    object('Advertisements', [{ type: 'AdService_MBeh' }]),
  ],
}
