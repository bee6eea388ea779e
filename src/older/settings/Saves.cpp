#include "older/settings/Saves.h"

#include <fmt/core.h>
#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>
#include <vector>

#include "base/config/SavedValues.h"
#include "older/core/StartManager.h"
#include "platform/content/FieldReader.h"
#include "platform/core/PerRun.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/SaveFile.h"

namespace older {
namespace {

// Written in the order the older game wrote its members; read as every save is, into a map, which finds a key among
// many at once.
using Json = nlohmann::ordered_json;
using ReadJson = nlohmann::json;

// The files are read each time the scene loads, and what went wrong is said once in a run.
struct SavedFiles {
    SaveFile shop{"ShopInfo.json"};
    SaveFile options{"OptionsInfo.json"};
    std::string shopWritten, optionsWritten;  // The texts last written; empty before the first.
};

SaveFile& ShopFile() { return PerRun<SavedFiles>().shop; }
SaveFile& OptionsFile() { return PerRun<SavedFiles>().options; }

void WriteIfChanged(SaveFile& file, std::string& written, std::string text) {
    if (text != written && file.Write(text)) written = std::move(text);
}

// Reads the values of one file. What is missing reads as 0 or false, and so does what is of another kind or could not
// be read at all; but then a copy of the file is kept aside, since what it held would otherwise be saved over.
class Values {
public:
    Values(SaveFile& file, SavedObject saved)
        : _file(file), _object(std::move(saved.values)), _faults(std::move(saved.unread)) {}

    int Int(const char* key) {
        const ReadJson* value = Find(key);
        if (!value) return 0;
        if (const std::optional<int> number = Int32Of(*value)) return *number;
        Fault(key, "a 32-bit integer");
        return 0;
    }

    // A count below 0 is no count the game keeps, and reads as 0.
    int Count(const char* key) {
        const int number = Int(key);
        if (number >= 0) return number;
        Fault(key, "a count of 0 or more");
        return 0;
    }

    // Whether `number`, as read under `key`, is an index of one of `count` things. One below 0 or beyond them (a helmet
    // that this shop does not have) is named.
    bool IsIndex(const char* key, int number, size_t count) {
        if (number >= 0 && std::cmp_less(number, count)) return true;
        return Fault(key, fmt::format("an index from 0 to {}: {}", static_cast<int64_t>(count) - 1, number));
    }

    bool Flag(const char* key) { return Flag(Find(key), key); }

    // Lists under `key` beyond `sizes`, or longer than those sizes, are not read, and the next save would drop them.
    void FitsIn(const char* key, const std::vector<size_t>& sizes) {
        const ReadJson* value = Find(key);
        if (!value || !value->is_array()) return;
        bool fits = value->size() <= sizes.size();
        for (size_t i = 0; fits && i < value->size(); ++i) {
            fits = !(*value)[i].is_array() || (*value)[i].size() <= sizes[i];
        }
        if (!fits) Fault(key, "one flag for each helmet of the shop");
    }

    // Element `index` of the list under `key`, or of the list that is element `list` of it.
    bool Flag(const char* key, size_t list, size_t index) {
        const ReadJson* value = Find(key);
        if (!value) return false;
        if (!value->is_array()) return Fault(key, "a list");
        if (list >= value->size()) return false;
        const ReadJson& flags = (*value)[list];
        if (!flags.is_array()) return Fault(key, "a list of lists");
        return index < flags.size() && Flag(&flags[index], key);
    }

    // True when a copy was kept now, and the file should be written anew with what was read. The file is written
    // with its own keys alone, so any other (a key damaged in one byte, say) would be lost without the copy.
    bool KeepCopyIfFaulty(std::initializer_list<std::string_view> keys) {
        for (const auto& [key, value] : _object.items()) {
            if (std::ranges::find(keys, key) == keys.end())
                _faults.push_back(SaveFile::Named(key, "not a value of this file"));
        }
        return !_faults.empty() && _file.KeepCopy(_faults);
    }

private:
    const ReadJson* Find(const char* key) const {
        const auto found = _object.find(key);
        return found == _object.end() ? nullptr : &*found;
    }

    bool Flag(const ReadJson* value, const char* key) {
        if (!value) return false;
        if (value->is_boolean()) return value->get<bool>();
        return Fault(key, "true or false");
    }

    // Answers false, which is what the value then reads as. Each key is named once.
    bool Fault(const char* key, std::string_view kind) {
        if (_faulty.insert(key).second) _faults.push_back(SaveFile::Named(key, fmt::format("not {}", kind)));
        return false;
    }

    SaveFile& _file;
    ReadJson _object;
    std::vector<std::string> _faults;
    std::set<std::string, std::less<>> _faulty;  // the keys named by Fault
};

// Nothing when there is no file, or when it cannot be read or parsed.
std::optional<Values> ReadValues(SaveFile& file) {
    std::optional<SavedObject> saved = file.ReadObject();
    if (!saved) return std::nullopt;
    return std::optional<Values>(std::in_place, file, std::move(*saved));
}

}  // namespace

void HelmetsList::Load(const FieldReader& value) {
    helmetsIsActive.clear();
    for (size_t i = 0; i < value.size(); ++i) helmetsIsActive.push_back(value[i].Bool());
}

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

void InforamationManager::SaveNow() {
    if (const Ref<InforamationManager> saves = Scenes::FindFirst<InforamationManager>()) saves->SaveInfo();
    Prefs::Flush();
}

void InforamationManager::Init(Ref<StartManagerScript> startManager) {
    _startManager = startManager;
    LoadInfo();
}

void InforamationManager::LoadInfo() {
    LoadShopInfo();
    LoadOptionsInfo();
    // Play asks for the store's counts only as it needs them, for the count of games only at the quit; a value of the
    // wrong kind among them, or one that it does not know, is named now, while the player is there to read of it. The
    // start's cover has read its switch already.
    for (const char* key : {PrefKeys::Best, PrefKeys::GameCount, PrefKeys::CoinCount}) {
        std::ignore = SavedValues::ReadCount(key);
    }
}

void InforamationManager::SaveInfo() {
    if (!_startManager) return;  // Nothing has been read, so the files know better.
    SaveOptionsInfo();
    SaveShopInfo();
}

void InforamationManager::OnPause(bool paused) {
    if (paused) SaveInfo();
}

void InforamationManager::LoadShopInfo() {
    const Ref<ShopInfo> shop = _startManager->shopInfo;
    std::optional<Values> values = shop ? ReadValues(ShopFile()) : std::nullopt;
    if (!values) return;

    shop->coinsCount = values->Count("coinsCount");
    shop->randomStartSelect = values->Flag("randomStartSelect");
    std::vector<size_t> sizes;
    for (size_t page = 0; page < shop->helmetsLists.size(); ++page) {
        auto& owned = shop->helmetsLists[page].helmetsIsActive;
        for (size_t i = 0; i < owned.size(); ++i) owned[i] = values->Flag("helmetsLists", page, i);
        sizes.push_back(owned.size());
    }
    values->FitsIn("helmetsLists", sizes);
    // The first helmet is free; another is worn only while it is owned.
    const int page = values->Int("currentListIndex");
    const int helmet = values->Int("currentHelmetIndex");
    if (values->IsIndex("currentListIndex", page, shop->helmetsLists.size()))
        values->IsIndex("currentHelmetIndex", helmet, shop->helmetsLists[page].helmetsIsActive.size());
    shop->Wear(page, helmet);
    if (!shop->Owns(shop->currentListIndex, shop->currentHelmetIndex)) shop->Wear(0, 0);
    if (values->KeepCopyIfFaulty(
            {"coinsCount", "randomStartSelect", "currentListIndex", "currentHelmetIndex", "helmetsLists"})) {
        SaveShopInfo();
    }
}

void InforamationManager::LoadOptionsInfo() {
    const Ref<OptionsInfo> options = _startManager->optionsInfo;
    std::optional<Values> values = options ? ReadValues(OptionsFile()) : std::nullopt;
    if (!values) return;

    options->isSoundActive = values->Flag("sound");
    options->isMussicActive = values->Flag("music");
    if (values->KeepCopyIfFaulty({"sound", "music"})) SaveOptionsInfo();
}

void InforamationManager::SaveShopInfo() {
    const Ref<ShopInfo> shop = _startManager->shopInfo;
    if (!shop) return;

    Json pages = Json::array();
    for (const HelmetsList& page : shop->helmetsLists) pages.push_back(page.helmetsIsActive);
    const Json json = {{"coinsCount", shop->coinsCount},
                       {"randomStartSelect", shop->randomStartSelect},
                       {"currentListIndex", shop->currentListIndex},
                       {"currentHelmetIndex", shop->currentHelmetIndex},
                       {"helmetsLists", pages}};
    WriteIfChanged(ShopFile(), PerRun<SavedFiles>().shopWritten, json.dump());
}

void InforamationManager::SaveOptionsInfo() {
    const Ref<OptionsInfo> options = _startManager->optionsInfo;
    if (!options) return;
    WriteIfChanged(OptionsFile(), PerRun<SavedFiles>().optionsWritten,
                   Json({{"sound", options->isSoundActive}, {"music", options->isMussicActive}}).dump());
}

}  // namespace older
