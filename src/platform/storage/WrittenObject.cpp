#include "platform/storage/WrittenObject.h"

#include <fmt/core.h>
#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

constexpr std::string_view kSpaces = " \t\n\r";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class Splitter {
public:
    explicit Splitter(std::string_view text) : _text(text) {
        if (_text.starts_with(kByteOrderMark)) _at = kByteOrderMark.size();
    }

    WrittenObject Split() {
        if (!Take('{')) {
            // How deep the value that is there nests still says what parsing it whole would cost.
            const size_t start = _at;
            SkipValue();
            _object.isObject = false;
            _object.depth = _depth;
            _at = start;
            return Stopped();
        }
        if (!Take('}')) {
            do {
                WrittenMember member;
                SkipSpaces();
                const size_t start = _at;
                if (!Skip(&Splitter::SkipString, member.key)) return Stopped({}, start);
                if (!Take(':') || !Skip(&Splitter::SkipValue, member.value)) return Stopped(member.key);
                member.depth = _depth;
                _object.members.push_back(member);
                _hasRunOn = _isClosedByOther;
            } while (Take(','));
            if (!Take('}')) return Stopped();
        }
        SkipSpaces();
        return _at == _text.size() ? std::move(_object) : Stopped();
    }

private:
    void SkipSpaces() {
        while (_at < _text.size() && kSpaces.find(_text[_at]) != std::string_view::npos) ++_at;
    }

    // After any spaces.
    bool Take(char c) {
        SkipSpaces();
        if (_at >= _text.size() || _text[_at] != c) return false;
        ++_at;
        return true;
    }

    // After any spaces; `written` is what was skipped.
    bool Skip(bool (Splitter::*skip)(), std::string_view& written) {
        SkipSpaces();
        const size_t start = _at;
        if (!(this->*skip)()) return false;
        written = _text.substr(start, _at - start);
        return true;
    }

    bool SkipString() {
        if (_at >= _text.size() || _text[_at] != '"') return false;
        for (++_at; _at < _text.size(); ++_at) {
            if (_text[_at] == '\\') {
                ++_at;
            } else if (_text[_at] == '"') {
                ++_at;
                return true;
            }
        }
        return false;
    }

    // Sets `_depth` and `_isClosedByOther`.
    bool SkipValue() {
        _depth = 0;
        _isClosedByOther = false;
        if (_at >= _text.size()) return false;
        const char first = _text[_at];
        if (first == '"') return SkipString();
        if (first == '{' || first == '[') return SkipNested();
        const size_t start = _at;
        while (_at < _text.size() && std::string_view(",:{}[]\"").find(_text[_at]) == std::string_view::npos &&
               kSpaces.find(_text[_at]) == std::string_view::npos) {
            ++_at;
        }
        // What runs to the end may have been cut.
        return _at > start && _at < _text.size();
    }

    // To the bracket that closes the first. One of the other kind closes as its own would, so that a bracket changed
    // into the other costs its value alone, which its parse then names.
    bool SkipNested() {
        _open.clear();
        while (_at < _text.size()) {
            const char c = _text[_at];
            if (c == '"') {
                if (!SkipString()) return false;
                continue;
            }
            ++_at;
            if (c == '{' || c == '[') {
                _open.push_back(c == '{');
                _depth = std::max(_depth, _open.size());
            } else if (c == '}' || c == ']') {
                _isClosedByOther = _isClosedByOther || _open.back() != (c == '}');
                _open.pop_back();
                if (_open.empty()) return true;
            }
        }
        return false;
    }

    // At `at`, or where the text stopped being read; or, when the last value was closed by a bracket of the other
    // kind, at that value: a bracket gained or lost has made it run on over what came after it.
    WrittenObject Stopped(std::string_view key = {}, std::optional<size_t> at = std::nullopt) {
        if (_hasRunOn) {
            const WrittenMember last = _object.members.back();
            _object.members.pop_back();
            _object.stop = static_cast<size_t>(last.value.data() - _text.data());
            _object.stoppedIn = last.key;
            return std::move(_object);
        }
        _object.stop = at.value_or(_at);
        _object.stoppedIn = key;
        _object.isCut = _at >= _text.size();
        return std::move(_object);
    }

    std::string_view _text;
    size_t _at = 0;
    // Of the value last skipped: how deep it nests, whether a bracket of the other kind closed one of it, and which
    // brackets of it are still open, true for each '{'.
    size_t _depth = 0;
    bool _isClosedByOther = false;
    std::vector<bool> _open;
    bool _hasRunOn = false;  // whether the last member's value was closed by a bracket of the other kind
    WrittenObject _object;
};

}  // namespace

WrittenObject SplitObject(std::string_view text) { return Splitter(text).Split(); }

std::string PlaceIn(std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, std::min(offset, text.size()));
    const std::size_t lineStart = before.rfind('\n');
    const auto line = std::ranges::count(before, '\n') + 1;
    const std::size_t column = before.size() - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    return fmt::format("line {}, column {}", line, column);
}

Error ParseFailure(std::string_view path, std::string_view text, std::size_t byte) {
    return Error(fmt::format("{} cannot be parsed: {}", path, PlaceIn(text, byte == 0 ? 0 : byte - 1)));
}

std::string Excerpt(std::string_view text) {
    constexpr size_t kLongest = 24;
    if (text.size() <= kLongest) {
        // As a JSON string, which escapes what cannot be shown, without its quotes.
        const std::string quoted =
            nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return quoted.substr(1, quoted.size() - 2);
    }
    size_t cut = kLongest - 4;
    // Not inside a character.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return Excerpt(text.substr(0, cut)) + "…";
}

std::string ExcerptOfKey(std::string_view key) { return '"' + Excerpt(key.substr(1, key.size() - 2)) + '"'; }

}  // namespace engine
