/*
 * Turns JSON text into nlohmann values, and separately finds where the members of a top-level
 * object lie without parsing them. ReadJson runs JsonReader, a recursive descent over two
 * pointers, in which the first false travels up through the callers and ends as an unset result.
 * FindJsonMembers works on offsets with SkipString and SkipValue, which look only for what decides
 * where a value ends. A member found that way still has to be parsed before its content is known
 * to be well formed.
 */
#include "platform/content/JsonText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

using Json = nlohmann::json;

// Bounds the recursion of ReadValue. The outermost container is checked at depth 0, so 200 nested
// ones are read and a 201st makes the whole read fail.
constexpr int kDeepest = 200;

// Holds pointers into the text, which has to outlive the reader. Nothing sets the position back,
// so a reader serves for one ReadAll.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : _at(text.data()), _end(text.data() + text.size()) {}

    bool ReadAll(Json& value) {
        SkipSpace();
        if (!ReadValue(value, 0)) return false;
        SkipSpace();
        // Only white space may follow the value: "01" is read as 0 and then refused here for its
        // leftover 1.
        return _at == _end;
    }

private:
    void SkipSpace() {
        while (_at != _end && (*_at == ' ' || *_at == '\n' || *_at == '\r' || *_at == '\t')) ++_at;
    }

    bool Take(char c) {
        if (_at == _end || *_at != c) return false;
        ++_at;
        return true;
    }

    bool TakeWord(std::string_view word) {
        if (static_cast<size_t>(_end - _at) < word.size() || std::memcmp(_at, word.data(), word.size()) != 0) {
            return false;
        }
        _at += word.size();
        return true;
    }

    // Picks the kind of value from its first character. On false the value may be partly built, as
    // words and containers are assigned before they are checked; ReadJson drops it then.
    bool ReadValue(Json& value, int depth) {
        if (_at == _end) return false;
        switch (*_at) {
            case '{': return depth < kDeepest && ReadObject(value, depth + 1);
            case '[': return depth < kDeepest && ReadArray(value, depth + 1);
            case '"': {
                std::string text;
                if (!ReadString(text)) return false;
                value = std::move(text);
                return true;
            }
            case 't': value = true; return TakeWord("true");
            case 'f': value = false; return TakeWord("false");
            case 'n': value = nullptr; return TakeWord("null");
            default: return ReadNumber(value);
        }
    }

    bool ReadObject(Json& value, int depth) {
        ++_at;
        value = Json::object();
        auto& members = value.get_ref<Json::object_t&>();
        SkipSpace();
        if (Take('}')) return true;
        for (;;) {
            std::string key;
            // After a comma a key has to follow, so the trailing comma in {"a":1,} fails here on
            // the brace.
            if (!ReadString(key)) return false;
            SkipSpace();
            if (!Take(':')) return false;
            SkipSpace();
            Json member;
            if (!ReadValue(member, depth)) return false;
            // The last of two alike keys counts, as in nlohmann's parse.
            members.insert_or_assign(std::move(key), std::move(member));
            SkipSpace();
            if (Take('}')) return true;
            if (!Take(',')) return false;
            SkipSpace();
        }
    }

    bool ReadArray(Json& value, int depth) {
        ++_at;
        value = Json::array();
        auto& elements = value.get_ref<Json::array_t&>();
        SkipSpace();
        if (Take(']')) return true;
        for (;;) {
            // The element is read in place. Its reference stays good through the recursion,
            // because this array does not grow again until the element is done.
            if (!ReadValue(elements.emplace_back(), depth)) return false;
            SkipSpace();
            if (Take(']')) return true;
            if (!Take(',')) return false;
            SkipSpace();
        }
    }

    // The plain runs between escapes are copied whole.
    bool ReadString(std::string& text) {
        if (!Take('"')) return false;
        for (;;) {
            const char* run = _at;
            // The casts matter where char is signed: a byte such as 0xc3 would otherwise be
            // negative and count as a control character below 0x20.
            while (_at != _end && *_at != '"' && *_at != '\\' && static_cast<unsigned char>(*_at) >= 0x20 &&
                   static_cast<unsigned char>(*_at) < 0x80) {
                ++_at;
            }
            text.append(run, _at);
            if (_at == _end) return false;
            const auto c = static_cast<unsigned char>(*_at);
            if (c == '"') {
                ++_at;
                return true;
            }
            if (c < 0x20) return false;
            if (c >= 0x80) {
                if (!TakeUtf8(text)) return false;
            } else if (!TakeEscape(text)) {
                return false;
            }
        }
    }

    // One character of two to four bytes, as well formed as nlohmann's parse wants it.
    bool TakeUtf8(std::string& text) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(_at);
        const size_t left = static_cast<size_t>(_end - _at);
        const unsigned char lead = bytes[0];
        size_t length = 0;
        unsigned char low = 0x80, high = 0xbf;  // The bounds of the second byte.
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            // The narrower bounds keep out longer spellings of smaller codes (0xe0, 0xf0), the
            // surrogates (0xed) and codes above 0x10ffff (0xf4).
            if (lead == 0xe0) low = 0xa0;
            if (lead == 0xed) high = 0x9f;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            if (lead == 0xf0) low = 0x90;
            if (lead == 0xf4) high = 0x8f;
        } else {
            return false;
        }
        // The length is tested first, so that bytes[1] is read only if it exists. For e2 82 ac the
        // length is 3, both later bytes are in range, and all three are copied.
        if (left < length || bytes[1] < low || bytes[1] > high) return false;
        for (size_t i = 2; i < length; ++i) {
            if (bytes[i] < 0x80 || bytes[i] > 0xbf) return false;
        }
        text.append(_at, length);
        _at += length;
        return true;
    }

    bool TakeEscape(std::string& text) {
        if (++_at == _end) return false;
        const char c = *_at++;
        switch (c) {
            case '"': text += '"'; return true;
            case '\\': text += '\\'; return true;
            case '/': text += '/'; return true;
            case 'b': text += '\b'; return true;
            case 'f': text += '\f'; return true;
            case 'n': text += '\n'; return true;
            case 'r': text += '\r'; return true;
            case 't': text += '\t'; return true;
            case 'u': break;
            default: return false;
        }
        uint32_t code = 0;
        if (!TakeHex(code)) return false;
        if (code >= 0xdc00 && code <= 0xdfff) return false;
        if (code >= 0xd800 && code <= 0xdbff) {
            uint32_t second = 0;
            if (!TakeWord("\\u") || !TakeHex(second) || second < 0xdc00 || second > 0xdfff) return false;
            // Each half gives ten bits: d83d and de00 make 0x10000 + (0x3d << 10) + 0x200 =
            // 0x1f600.
            code = 0x10000 + ((code - 0xd800) << 10) + (second - 0xdc00);
        }
        AppendUtf8(text, code);
        return true;
    }

    bool TakeHex(uint32_t& code) {
        if (_end - _at < 4) return false;
        const auto [end, error] = std::from_chars(_at, _at + 4, code, 16);
        // from_chars stops at the first character that is no digit, as in 12g4, and still reports
        // success, so the end is compared too.
        if (error != std::errc() || end != _at + 4) return false;
        _at += 4;
        return true;
    }

    // The lead byte holds the length and the top bits, each further byte six bits: 0xe9 becomes c3
    // a9, and 0x1f600 becomes f0 9f 98 80. Shifts bind tighter than & and |.
    static void AppendUtf8(std::string& text, uint32_t code) {
        const auto put = [&](uint32_t bits) { text += static_cast<char>(bits); };
        if (code < 0x80) {
            put(code);
        } else if (code < 0x800) {
            put(0xc0 | code >> 6);
            put(0x80 | (code & 0x3f));
        } else if (code < 0x10000) {
            put(0xe0 | code >> 12);
            put(0x80 | (code >> 6 & 0x3f));
            put(0x80 | (code & 0x3f));
        } else {
            put(0xf0 | code >> 18);
            put(0x80 | (code >> 12 & 0x3f));
            put(0x80 | (code >> 6 & 0x3f));
            put(0x80 | (code & 0x3f));
        }
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    // As nlohmann's parse: a whole number without a sign is unsigned, one with a minus signed, and either that does not
    // fit, or any number with a fraction or an exponent, is a double.
    bool ReadNumber(Json& value) {
        const char* begin = _at;
        const bool isNegative = Take('-');
        if (_at == _end || !IsDigit(*_at)) return false;
        if (*_at == '0') {
            ++_at;
        } else {
            while (_at != _end && IsDigit(*_at)) ++_at;
        }
        bool isWhole = true;
        if (_at != _end && *_at == '.') {
            isWhole = false;
            if (++_at == _end || !IsDigit(*_at)) return false;
            while (_at != _end && IsDigit(*_at)) ++_at;
        }
        if (_at != _end && (*_at == 'e' || *_at == 'E')) {
            isWhole = false;
            ++_at;
            if (_at != _end && (*_at == '+' || *_at == '-')) ++_at;
            if (_at == _end || !IsDigit(*_at)) return false;
            while (_at != _end && IsDigit(*_at)) ++_at;
        }

        if (isWhole && isNegative) {
            int64_t number = 0;
            // from_chars reads the minus itself. A number out of range, such as
            // -9223372036854775809, fails here and goes on to be read as a double.
            if (std::from_chars(begin, _at, number).ec == std::errc()) return value = number, true;
        } else if (isWhole) {
            uint64_t number = 0;
            if (std::from_chars(begin, _at, number).ec == std::errc()) return value = number, true;
        }
        double number = 0;
        const auto [end, error] = std::from_chars(begin, _at, number);
        // A number too large for a double, such as 1e999, leaves the whole read unset.
        if (error != std::errc() || end != _at || !std::isfinite(number)) return false;
        value = number;
        return true;
    }

    const char* _at;
    const char* _end;
};

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

size_t SkipSpace(std::string_view text, size_t at) {
    while (at < text.size() && IsSpace(text[at])) ++at;
    return at;
}

// What SkipValue stops at: 1 for quotes and escapes, 2 for brackets.
constexpr std::array<uint8_t, 256> kMarks = [] {
    // Brackets have a number of their own because SkipString has to run past them, while SkipValue
    // stops at both kinds. Other bytes stay 0.
    std::array<uint8_t, 256> marks{};
    marks['"'] = marks['\\'] = 1;
    marks['{'] = marks['}'] = marks['['] = marks[']'] = 2;
    return marks;
}();

// Past the string that starts at `at`, or npos.
size_t SkipString(std::string_view text, size_t at) {
    for (++at; at < text.size(); ++at) {
        while (at < text.size() && kMarks[static_cast<uint8_t>(text[at])] != 1) ++at;
        if (at == text.size()) break;
        if (text[at] == '"') return at + 1;
        // Together with the loop's own ++at this passes two characters, so an escaped quote does
        // not end the string: for "a\"b" from 0 the result is 6.
        ++at;  // Past the escaped character.
    }
    return text.npos;
}

// Past the value that starts at `at`, or npos. Only its extent is found: the parse of the value itself checks the rest.
size_t SkipValue(std::string_view text, size_t at) {
    if (at >= text.size()) return text.npos;
    if (text[at] == '"') return SkipString(text, at);
    if (text[at] != '{' && text[at] != '[') {
        // A number or word runs up to a comma, closing bracket or white space. An empty one, as in
        // {"a":}, gives npos, and so does one that ends the text.
        const size_t end = text.find_first_of(",}] \n\r\t", at);
        return end == at ? text.npos : end;
    }
    // The first bracket makes the depth 1 and its partner brings it back to 0: {"a":[1]} goes 1,
    // 2, 1, 0. Strings are skipped whole, so that brackets inside them do not count.
    for (int depth = 0; at < text.size();) {
        while (at < text.size() && kMarks[static_cast<uint8_t>(text[at])] == 0) ++at;
        if (at == text.size()) break;
        const char c = text[at];
        if (c == '"') {
            at = SkipString(text, at);
            if (at == text.npos) return at;
            continue;
        }
        if (c == '\\') return text.npos;
        depth += c == '{' || c == '[' ? 1 : -1;
        ++at;
        if (depth == 0) return at;
    }
    return text.npos;
}

}  // namespace

std::optional<nlohmann::json> ReadJson(std::string_view text) {
    Json value;
    if (!JsonReader(text).ReadAll(value)) return std::nullopt;
    return value;
}

// Lists the members in written order, with offsets that mean something only beside the same text.
// A key written twice is listed twice, and {} gives an empty list, not an unset one.
std::optional<std::vector<JsonMember>> FindJsonMembers(std::string_view text) {
    std::vector<JsonMember> members;
    size_t at = SkipSpace(text, 0);
    if (at == text.size() || text[at] != '{') return std::nullopt;
    at = SkipSpace(text, at + 1);
    for (bool isFirst = true; at < text.size() && text[at] != '}'; isFirst = false) {
        if (!isFirst) {
            if (text[at] != ',') return std::nullopt;
            at = SkipSpace(text, at + 1);
        }
        if (at == text.size() || text[at] != '"') return std::nullopt;
        const size_t keyEnd = SkipString(text, at);
        if (keyEnd == text.npos) return std::nullopt;
        // keyEnd lies past the closing quote, so both quotes come off: in {"ab":1} at is 1 and
        // keyEnd 5, which leaves 2 characters from offset 2.
        const std::string_view key = text.substr(at + 1, keyEnd - at - 2);
        // The key is taken raw, and one with an escape would differ from the key that a parse
        // gives.
        if (key.find('\\') != key.npos) return std::nullopt;
        at = SkipSpace(text, keyEnd);
        if (at == text.size() || text[at] != ':') return std::nullopt;
        const size_t begin = SkipSpace(text, at + 1);
        const size_t end = SkipValue(text, begin);
        if (end == text.npos) return std::nullopt;
        members.push_back({.key = std::string(key), .begin = begin, .size = end - begin});
        at = SkipSpace(text, end);
    }
    // Either the text broke off, or at is on the closing brace.
    if (at == text.size() || SkipSpace(text, at + 1) != text.size()) return std::nullopt;
    return members;
}
