// The members of a JSON object as they are written, found without reading their values, so that a file can be read
// member by member and a value that cannot be read costs that value alone.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Error.h"

namespace engine {

struct WrittenMember {
    std::string_view key;    // with its quotes
    std::string_view value;  // without the spaces around it
    std::size_t depth = 0;   // how deep the brackets of the value nest: 0 for 12 or "[", 1 for [12], 2 for [[]]
};

struct WrittenObject {
    std::vector<WrittenMember> members;  // in the order written; where the text stops being an object, those before
    std::optional<std::size_t> stop;     // set where the text is no object: the offset at which it stops being one
    std::string_view stoppedIn;          // the key of the member at `stop`, when that key was whole
    bool isCut = false;                  // whether the text ends within what stopped it
    bool isObject = true;                // false when the text does not even begin as one
    std::size_t depth = 0;               // of a text that is no object at all, how deep its value nests
};

// The one scan of a save's text: its members, how deep each nests, and where the text stops being an object. Only
// the form of the object is checked: the braces, quotes, colons and commas between its members, and that each value
// ends where a value can end. Whether a key or a value is good JSON is for its own parse to say. A text cut short
// keeps the members before the cut: a member is whole once its value has closed, or, for a number or a word, once a
// byte follows it, since "12" may be what is left of "1234". A list or an object closed by a bracket of the other kind
// costs itself alone, unless the object stops right after it: then a bracket gained or lost has made it run on over
// the members after it, and the text stops being an object where that value begins.
[[nodiscard]] WrittenObject SplitObject(std::string_view text);

// Where an offset of a text is, as people count: "line L, column C".
[[nodiscard]] std::string PlaceIn(std::string_view text, std::size_t offset);

// What to say of a text of which nothing can be read, from the byte at which a parser stopped, counted from 1 as the
// parser counts: "PATH cannot be parsed: line L, column C".
[[nodiscard]] Error ParseFailure(std::string_view path, std::string_view text, std::size_t byte);

// A piece of a text short enough for a message, with "…" where the rest is left out and U+FFFD for each byte that is
// not UTF-8.
[[nodiscard]] std::string Excerpt(std::string_view text);
// The same of a member's key, within its quotes.
[[nodiscard]] std::string ExcerptOfKey(std::string_view key);

}  // namespace engine
