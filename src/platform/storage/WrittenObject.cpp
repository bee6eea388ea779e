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
        if (!Take('{')) return Stopped();
        if (!Take('}')) {
            do {
                WrittenMember member;
                SkipSpaces();
                const size_t start = _at;
                if (!Skip(&Splitter::SkipString, member.key)) return Stopped({}, start);
                if (!Take(':') || !Skip(&Splitter::SkipValue, member.value)) return Stopped(member.key);
                _object.members.push_back(member);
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

    bool SkipValue() {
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

    // To the bracket that closes the first; which kind closes which is for the value's own parse to check.
    bool SkipNested() {
        size_t depth = 0;
        while (_at < _text.size()) {
            const char c = _text[_at];
            if (c == '"') {
                if (!SkipString()) return false;
                continue;
            }
            ++_at;
            if (c == '{' || c == '[') ++depth;
            if ((c == '}' || c == ']') && --depth == 0) return true;
        }
        return false;
    }

    // At `at`, or where the text stopped being read.
    WrittenObject Stopped(std::string_view key = {}, std::optional<size_t> at = std::nullopt) {
        _object.stop = at.value_or(_at);
        _object.stoppedIn = key;
        _object.isCut = _at >= _text.size();
        return std::move(_object);
    }

    std::string_view _text;
    size_t _at = 0;
    WrittenObject _object;
};

}  // namespace

WrittenObject SplitObject(std::string_view text) { return Splitter(text).Split(); }

std::size_t DepthOf(std::string_view text, std::size_t enough) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && deepest < enough; ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

std::string PlaceIn(std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, std::min(offset, text.size()));
    const std::size_t lineStart = before.rfind('\n');
    const auto line = std::ranges::count(before, '\n') + 1;
    const std::size_t column = before.size() - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    return fmt::format("line {}, column {}", line, column);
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
