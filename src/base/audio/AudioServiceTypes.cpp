/*
 * Makes the music service, the interface sound player, the players they use and the drop sounds
 * known to the type registry.
 */
#include "base/GameTypes.h"
#include "base/audio/AudioServices.h"
#include "platform/content/TypeRegistry.h"

void RegisterAudioServiceTypes(TypeRegistry& types) {
    types.Add<MusicService>();
    types.Add<Audio_Ui_Player_MBeh>();

    types.Add<Audio_Player_Random_MBeh>();
    types.Add<Audio_Player_Source_MBeh>();
    types.Add<Audio_Player_SourceFade_MBeh>();
    types.Add<Audio_Player_Switch_PlayerViewRes_MBeh>();
    types.Add<PlayerDropSounds>();
}
