#include "platform/storage/Prefs.h"

#include <fmt/core.h>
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
        DropUndeclared(saved->unread);
        // What was read then soon replaces the file, and the copy keeps the rest.
        if (!saved->unread.empty() && _file.KeepCopy(saved->unread)) Changed();
    }

    // For a declaration that comes after the file was read.
    void ApplyDeclaration() {
        std::vector<std::string> unread;
        DropUndeclared(unread);
        if (!unread.empty() && _file.KeepCopy(unread)) Changed();
    }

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

    // For a value that is there but cannot be read as what was asked for. One that came from the file is kept in a
    // copy of it and left out of the next write, as it reads as absent, so that the next start does not name it again.
    void Unreadable(std::string_view key, std::string_view expected) {
        const std::string what = SaveFile::Named(key, fmt::format("not {}", expected));
        if (!_asRead.contains(key) || !_file.KeepCopy({what})) {
            Log::Warning(fmt::format("The saved value {} is ignored", what));
            return;
        }
        _asRead.erase(std::string(key));
        _values.erase(key);
        Changed();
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
        DropNested();
        if (_file.Write(_values.dump(1, ' ', false, Json::error_handler_t::replace) + "\n")) _unsaved = false;
    }

    void FlushIfDue() {
        if (_writeAt && Clock::unscaledTime() >= *_writeAt) Flush();
    }

private:
    // Nothing asks for a key that is not declared, so a member of the file under one (a key damaged in a byte) would
    // lie there unseen: it is named as not read, and the next write leaves it out, as the copy keeps it.
    void DropUndeclared(std::vector<std::string>& unread) {
        const auto& declared = PerRun<Declaration>().keys;
        if (!declared) return;
        for (auto member = _values.begin(); member != _values.end();) {
            if (declared->contains(member.key()) || !_asRead.contains(member.key())) {
                ++member;
                continue;
            }
            unread.push_back(SaveFile::Named(member.key(), "a key that the game does not keep"));
            _asRead.erase(member.key());
            member = _values.erase(member);
        }
    }

    // The store holds numbers and texts, and the game writes no list or object, so one read from the file is a value
    // that its key reads as absent. One that nothing has asked for yet is named before the write that leaves it out,
    // and the copy keeps it.
    void DropNested() {
        std::vector<std::string> unread;
        for (const auto& [key, value] : _values.items()) {
            if (value.is_structured() && _asRead.contains(key)) {
                unread.push_back(SaveFile::Named(key, "not a number or a text: " + Excerpt(value.dump())));
            }
        }
        if (unread.empty() || !_file.KeepCopy(unread)) return;
        for (auto member = _values.begin(); member != _values.end();) {
            if (member->is_structured() && _asRead.erase(member.key()) > 0) {
                member = _values.erase(member);
            } else {
                ++member;
            }
        }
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
