#include "older/settings/Saves.h"

#include <fmt/core.h>
#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "older/core/StartManager.h"
#include "platform/content/FieldReader.h"
#include "platform/core/Log.h"
#include "platform/core/PerRun.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/SaveFile.h"

namespace older {
namespace {

using Json = nlohmann::ordered_json;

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

// Reads the values of one file. What is missing reads as 0 or false, and so does what is of another kind; but then the
// file is damaged and is kept aside, since what it held would otherwise be saved over.
class Values {
public:
    explicit Values(const Json& object) : _object(object) {}

    int Int(const char* key) {
        const Json* value = Find(key);
        if (!value) return 0;
        if (value->is_number_integer() && value->get<double>() >= INT32_MIN && value->get<double>() <= INT32_MAX)
            return value->get<int>();
        Fault(key, "a 32-bit integer");
        return 0;
    }

    bool Flag(const char* key) { return Flag(Find(key), key); }

    // Element `index` of the list under `key`, or of the list that is element `list` of it.
    bool Flag(const char* key, size_t list, size_t index) {
        const Json* value = Find(key);
        if (!value) return false;
        if (!value->is_array()) return Fault(key, "a list");
        if (list >= value->size()) return false;
        const Json& flags = (*value)[list];
        if (!flags.is_array()) return Fault(key, "a list of lists");
        return index < flags.size() && Flag(&flags[index], key);
    }

    // The first value of the wrong kind, if any.
    [[nodiscard]] const std::optional<std::string>& fault() const { return _fault; }

private:
    const Json* Find(const char* key) const {
        const auto found = _object.find(key);
        return found == _object.end() ? nullptr : &*found;
    }

    bool Flag(const Json* value, const char* key) {
        if (!value) return false;
        if (value->is_boolean()) return value->get<bool>();
        return Fault(key, "true or false");
    }

    // Answers false, which is what the value then reads as.
    bool Fault(const char* key, std::string_view kind) {
        if (!_fault) _fault = fmt::format("the value of \"{}\" is not {}", key, kind);
        return false;
    }

    const Json& _object;
    std::optional<std::string> _fault;
};

// Nothing when there is no file, or when it cannot be read or parsed.
std::optional<Json> ReadObject(SaveFile& file) {
    const std::optional<std::string> text = file.Read();
    if (!text) {
        if (!file.path().empty()) Log::Info("Not found: " + file.path());
        return std::nullopt;
    }
    try {
        return file.ParseObject<Json>(*text);
    } catch (const Error& error) {
        file.SetAside(error.what());
        return std::nullopt;
    }
}

void SetAsideIfFaulty(SaveFile& file, const Values& values) {
    if (values.fault()) file.SetAside(fmt::format("In {}, {}", file.path(), *values.fault()));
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
    const std::optional<Json> file = shop ? ReadObject(ShopFile()) : std::nullopt;
    if (!file) return;

    Values values(*file);
    shop->coinsCount = std::max(0, values.Int("coinsCount"));
    shop->randomStartSelect = values.Flag("randomStartSelect");
    for (size_t page = 0; page < shop->helmetsLists.size(); ++page) {
        auto& owned = shop->helmetsLists[page].helmetsIsActive;
        for (size_t i = 0; i < owned.size(); ++i) owned[i] = values.Flag("helmetsLists", page, i);
    }
    // The first helmet is free; another is worn only while it is owned.
    shop->Wear(values.Int("currentListIndex"), values.Int("currentHelmetIndex"));
    if (!shop->Owns(shop->currentListIndex, shop->currentHelmetIndex)) shop->Wear(0, 0);
    SetAsideIfFaulty(ShopFile(), values);
}

void InforamationManager::LoadOptionsInfo() {
    const Ref<OptionsInfo> options = _startManager->optionsInfo;
    const std::optional<Json> file = options ? ReadObject(OptionsFile()) : std::nullopt;
    if (!file) return;

    Values values(*file);
    options->isSoundActive = values.Flag("sound");
    options->isMussicActive = values.Flag("music");
    SetAsideIfFaulty(OptionsFile(), values);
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
