// What the older game keeps on disk: two assets, each mirrored in a JSON file of the data folder, and four keys of the
// store.
#pragma once

#include <vector>

#include "platform/content/Asset.h"
#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"
#include "schema/UsingEngine.h"

namespace engine {
class FieldReader;
}

namespace older {

class StartManagerScript;

namespace PrefKeys {
inline constexpr char Best[] = "Best";
inline constexpr char GameCount[] = "gameCount";
inline constexpr char CoinCount[] = "coinCount";
inline constexpr char StartBG[] = "StartBG";  // 0 asks the next load of the scene to open from behind a cover.
inline constexpr const char* All[] = {Best, GameCount, CoinCount, StartBG};
}  // namespace PrefKeys

// One page of the shop.
struct HelmetsList {
    std::vector<bool> helmetsIsActive;  // True for each helmet that is owned.

    // In content, the list of flags itself.
    void Load(const FieldReader& value);
};

struct ShopInfo : Asset {
    int adCoinsCount = 150;  // What the gift box pays.
    int coinsCount = 0;
    bool randomStartSelect = false;
    std::vector<HelmetsList> helmetsLists;
    Color active;  // The tint of an owned helmet's picture.
    int currentListIndex = 0;
    int currentHelmetIndex = 0;
    FIELDS(adCoinsCount, coinsCount, randomStartSelect, helmetsLists, active, currentListIndex, currentHelmetIndex)

    [[nodiscard]] bool Has(int page, int helmet) const;
    [[nodiscard]] bool Owns(int page, int helmet) const;
    void Wear(int page, int helmet);
};

struct OptionsInfo : Asset {
    bool isSoundActive = true;
    bool isMussicActive = true;
    Color unActive, isActive;  // Of the switches' buttons.
    FIELDS(isSoundActive, isMussicActive, unActive, isActive)
};

// Reads both files when the scene loads. Writes them, and puts the store on disk, when the scene goes, on pause and
// quit, at the end of each level, won or lost, and when the gift or a helmet draw has paid. A file whose text has not
// changed since this run last wrote it is not written again, so that a save costs nothing when nothing has changed.
class InforamationManager : public Behaviour {
public:
    // Saves the game of the loaded scene, if it has one.
    static void SaveNow();

    void Init(Ref<StartManagerScript> startManager);
    void LoadInfo();
    void SaveInfo();

private:
    void OnDisable() override { SaveInfo(); }
    void OnPause(bool paused) override;
    void OnQuit() override { SaveInfo(); }

    void LoadShopInfo();
    void LoadOptionsInfo();
    void SaveShopInfo();
    void SaveOptionsInfo();

    Ref<StartManagerScript> _startManager;
};

}  // namespace older
