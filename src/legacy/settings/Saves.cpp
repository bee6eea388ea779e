/*
 * Keeps the shop and the options in two JSON files and moves them to and from the objects held by
 * the start manager. Init stores that manager and loads both files; SaveInfo, also run on pause,
 * writes them back. Loading is lenient: an absent or unreadable file leaves the object as it was,
 * while a missing or mistyped value inside a good file reads as 0 or false.
 */
#include "legacy/settings/Saves.h"

#include <nlohmann/json.hpp>

#include "legacy/core/StartManager.h"
#include "platform/content/FieldReader.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"

namespace legacy {
namespace {

using Json = nlohmann::ordered_json;

constexpr char kShopFile[] = "ShopInfo.json";
constexpr char kOptionsFile[] = "OptionsInfo.json";

std::optional<Json> ReadObject(std::string_view name) {
    const std::string path = Files::DataPath(name);
    if (path.empty()) return std::nullopt;

    const std::optional<std::string> text = Files::Read(path);
    if (!text) {
        Log::Info("Not found: " + path);
        return std::nullopt;
    }
    // With exceptions off, malformed text gives a discarded value, which is not an object, so it
    // ends in the warning below.
    Json json = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (json.is_object()) return json;
    Log::Warning("Not a JSON object: " + path);
    return std::nullopt;
}

void Write(std::string_view name, const Json& json) {
    if (const std::string path = Files::DataPath(name); !path.empty()) Files::WriteAtomically(path, json.dump());
}

// What is missing, or of another kind, reads as 0 or false.
int Number(const Json& value) { return value.is_number() ? Math::TruncateToInt(value.get<double>()) : 0; }
// Strict about the kind: a stored 1 reads as false.
bool Flag(const Json& value) { return value.is_boolean() && value.get<bool>(); }

// The static null outlives the call, so the returned reference stays valid. As null is not an
// array, a nested call on it gives null again, and a missing page needs no check of its own.
const Json& Element(const Json& list, size_t index) {
    static const Json missing;
    return list.is_array() && index < list.size() ? list[index] : missing;
}

}  // namespace

void HelmetsList::Load(const FieldReader& value) {
    helmetsIsActive.clear();
    for (size_t i = 0; i < value.size(); ++i) helmetsIsActive.push_back(value[i].Bool());
}

// The page is checked before it is used as an index, and negative values are refused.
bool ShopInfo::Has(int page, int helmet) const {
    return page >= 0 && page < std::ssize(helmetsLists) && helmet >= 0 &&
           helmet < std::ssize(helmetsLists[page].helmetsIsActive);
}

bool ShopInfo::Owns(int page, int helmet) const {
    return Has(page, helmet) && helmetsLists[page].helmetsIsActive[helmet];
}

void ShopInfo::Wear(int page, int helmet) {
    currentListIndex = page;
    currentHelmetIndex = helmet;
}

// The manager must be stored first, since both loads read through it.
void InforamationManager::Init(Ref<StartManagerScript> startManager) {
    _startManager = startManager;
    LoadInfo();
}

void InforamationManager::LoadInfo() {
    LoadShopInfo();
    LoadOptionsInfo();
}

void InforamationManager::SaveInfo() {
    if (!_startManager) return;  // Nothing has been read, so the files know better.
    Guarded(this, [this] { SaveOptionsInfo(); });
    SaveShopInfo();
}

void InforamationManager::OnPause(bool paused) {
    if (paused) SaveInfo();
}

void InforamationManager::LoadShopInfo() {
    const Ref<ShopInfo> shop = _startManager->shopInfo;
    std::optional<Json> file = shop ? ReadObject(kShopFile) : std::nullopt;
    if (!file) return;

    // Not const on purpose: looking up an absent key then inserts a null, which Number and Flag
    // accept.
    Json& json = *file;
    shop->coinsCount = std::max(0, Number(json["coinsCount"]));
    shop->randomStartSelect = Flag(json["randomStartSelect"]);
    shop->currentListIndex = Number(json["currentListIndex"]);
    shop->currentHelmetIndex = Number(json["currentHelmetIndex"]);
    // Has looks only at the list sizes, so it can run before ownership is read.
    if (!shop->Has(shop->currentListIndex, shop->currentHelmetIndex)) shop->Wear(0, 0);

    // Taken after the other lookups, because inserting a key into an ordered object can move its
    // values and leave this reference dangling.
    const Json& pages = json["helmetsLists"];
    for (size_t page = 0; page < shop->helmetsLists.size(); ++page) {
        auto& owned = shop->helmetsLists[page].helmetsIsActive;
        // The shop sets the length: with 9 helmets and 6 stored flags, the last 3 become false,
        // and surplus flags are ignored.
        for (size_t i = 0; i < owned.size(); ++i) owned[i] = Flag(Element(Element(pages, page), i));
    }
}

void InforamationManager::LoadOptionsInfo() {
    const Ref<OptionsInfo> options = _startManager->optionsInfo;
    std::optional<Json> file = options ? ReadObject(kOptionsFile) : std::nullopt;
    if (!file) return;

    options->isSoundActive = Flag((*file)["sound"]);
    options->isMussicActive = Flag((*file)["music"]);
}

void InforamationManager::SaveShopInfo() {
    const Ref<ShopInfo> shop = _startManager->shopInfo;
    if (!shop) return;

    Json pages = Json::array();
    for (const HelmetsList& page : shop->helmetsLists) pages.push_back(page.helmetsIsActive);
    // Each inner pair starts with a string, so the braces build an object, not an array.
    Write(kShopFile, {{"coinsCount", shop->coinsCount},
                      {"randomStartSelect", shop->randomStartSelect},
                      {"currentListIndex", shop->currentListIndex},
                      {"currentHelmetIndex", shop->currentHelmetIndex},
                      {"helmetsLists", pages}});
}

void InforamationManager::SaveOptionsInfo() {
    const Ref<OptionsInfo> options = _startManager->optionsInfo;
    if (options) Write(kOptionsFile, {{"sound", options->isSoundActive}, {"music", options->isMussicActive}});
}

}  // namespace legacy
