#include "platform/storage/Prefs.h"

#include <fmt/core.h>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/PerRun.h"
#include "platform/storage/SaveFile.h"
#include "platform/time/Clock.h"

namespace engine {

namespace {

using Json = nlohmann::json;

constexpr double kWriteDelay = 0.5;

// Apart from the store, so that a declaration that comes first reaches for neither the file nor the folder.
struct Declaration {
    std::optional<std::set<std::string, std::less<>>> keys;  // every key that the game keeps, once declared
    bool isApplied = false;                                  // to a store that has been read
};

class Store {
public:
    void ReadOnce() {
        if (std::exchange(_isRead, true)) return;
        PerRun<Declaration>().isApplied = true;
        std::optional<SavedObject> saved = _file.ReadObject();
        if (!saved) return;
        _values = std::move(saved->values);
        for (const auto& [key, value] : _values.items()) _asRead.insert(key);
        LeaveOut(std::move(saved->unread), Undeclared);
    }

    // For a declaration that comes after the file was read.
    void ApplyDeclaration() { LeaveOut({}, Undeclared); }

    // A key that the game uses but did not declare would be dropped from the file at the next start.
    void CheckDeclared(std::string_view key) {
        const auto& declared = PerRun<Declaration>().keys;
        if (declared && !declared->contains(key) && _undeclaredUsed.insert(std::string(key)).second)
            Log::Error(fmt::format("The saved key \"{}\" is used but not among the keys declared to the store", key));
    }

    [[nodiscard]] const Json* Find(std::string_view key) const {
        const auto found = _values.find(key);
        return found == _values.end() ? nullptr : &*found;
    }

    // For a value that is there but cannot be read as what was asked for: one that came from the file reads as
    // absent from now on, as it is left out.
    void Unreadable(std::string_view key, std::string_view expected) {
        const std::string why = fmt::format("not {}", expected);
        if (!LeaveOut({}, [&](const std::string& other, const Json&) { return other == key ? why : ""; }))
            Log::Warning(fmt::format("The saved value {} is ignored", SaveFile::Named(key, why)));
    }

    void Set(std::string_view key, Json value) {
        if (const Json* old = Find(key); old && *old == value && old->is_number_float() == value.is_number_float())
            return;
        _values[std::string(key)] = std::move(value);
        _asRead.erase(std::string(key));
        Changed();
    }

    void Delete(std::string_view key) {
        if (_values.erase(key) > 0) Changed();
    }

    void DeleteAll() {
        _values.clear();
        _asRead.clear();
        Changed();
    }

    void Flush() {
        _writeAt.reset();
        if (!_unsaved) return;
        // The store holds numbers and texts, and the game writes no list or object: one that came from the file reads
        // as absent, and is named before the write that leaves it out, if nothing has asked for it.
        LeaveOut({}, [](const std::string&, const Json& value) {
            return value.is_structured() ? "not a number or a text: " + Excerpt(value.dump()) : "";
        });
        if (_file.Write(_values.dump(1, ' ', false, Json::error_handler_t::replace) + "\n")) _unsaved = false;
    }

    void FlushIfDue() {
        if (_writeAt && Clock::unscaledTime() >= *_writeAt) Flush();
    }

private:
    // Names what the file's parse left out, and each member still as read for which `why` gives a reason, and once the
    // copy of the file keeps them leaves those members out of the store, and so of its next write, so that the next
    // start names them no more. True when a copy keeps them.
    bool LeaveOut(std::vector<std::string> unread,
                  const std::function<std::string(const std::string& key, const Json& value)>& why) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : _values.items()) {
            if (!_asRead.contains(key)) continue;
            if (const std::string reason = why(key, value); !reason.empty()) {
                unread.push_back(SaveFile::Named(key, reason));
                keys.push_back(key);
            }
        }
        if (unread.empty() || !_file.KeepCopy(unread)) return false;
        for (const std::string& key : keys) {
            _asRead.erase(key);
            _values.erase(key);
        }
        Changed();
        return true;
    }

    // Nothing asks for a key that is not declared, so a member of the file under one (a key damaged in a byte) would
    // lie there unseen.
    static std::string Undeclared(const std::string& key, const Json&) {
        const auto& declared = PerRun<Declaration>().keys;
        return declared && !declared->contains(key) ? "a key that the game does not keep" : "";
    }

    void Changed() {
        _unsaved = true;
        if (!_writeAt) _writeAt = Clock::unscaledTime() + kWriteDelay;
    }

    SaveFile _file{"prefs.json"};
    Json _values = Json::object();
    std::set<std::string, std::less<>> _asRead;          // the keys whose values are still those of the text
    std::set<std::string, std::less<>> _undeclaredUsed;  // said once each
    std::optional<double> _writeAt;
    bool _isRead = false;
    bool _unsaved = false;
};

Store& store() {
    Store& store = PerRun<Store>();
    store.ReadOnce();
    return store;
}

// Asked for or written by the game.
Store& store(std::string_view key) {
    Store& found = store();
    found.CheckDeclared(key);
    return found;
}

}  // namespace

std::optional<int> Prefs::FindInt(std::string_view key) {
    const Json* value = store(key).Find(key);
    if (!value) return std::nullopt;
    const std::optional<int> number = Int32Of(*value);
    if (!number) store().Unreadable(key, "a 32-bit integer");
    return number;
}

std::optional<std::string> Prefs::FindString(std::string_view key) {
    const Json* value = store(key).Find(key);
    if (!value) return std::nullopt;
    if (!value->is_string()) {
        store().Unreadable(key, "a text");
        return std::nullopt;
    }
    return value->get<std::string>();
}

int Prefs::GetInt(std::string_view key, int fallback) { return FindInt(key).value_or(fallback); }

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    return FindString(key).value_or(std::string(fallback));
}

bool Prefs::Has(std::string_view key) { return store(key).Find(key) != nullptr; }

void Prefs::ReportUnreadable(std::string_view key, std::string_view expected) { store(key).Unreadable(key, expected); }

void Prefs::SetInt(std::string_view key, int value) { store(key).Set(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { store(key).Set(key, value); }
void Prefs::Delete(std::string_view key) { store(key).Delete(key); }
void Prefs::DeleteAll() { store().DeleteAll(); }
void Prefs::Declare(std::vector<std::string> keys) {
    Declaration& declaration = PerRun<Declaration>();
    declaration.keys.emplace(std::make_move_iterator(keys.begin()), std::make_move_iterator(keys.end()));
    if (declaration.isApplied) store().ApplyDeclaration();
}
void Prefs::Flush() { store().Flush(); }
void Prefs::FlushIfDue() { store().FlushIfDue(); }

}  // namespace engine
