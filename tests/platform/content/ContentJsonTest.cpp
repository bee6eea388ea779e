/*
 * Holds two quick JSON readers against the nlohmann library. ReadJson must either give the very
 * value the library's parse gives or give nothing, so that a caller can fall back on the library.
 * FindJsonMembers must tell where the members of an outermost object lie without building their
 * values. The tests feed both with shipped content, with edge cases and with broken text.
 */
#include "platform/content/ContentJson.h"
#include "schema/UsingEngine.h"

#include <gmock/gmock.h>
#include <filesystem>

#include "platform/storage/Files.h"

namespace {

using Json = nlohmann::json;

// Equal, and of the same kinds all the way down: a field of whole numbers reads 1 and 1.0 alike, but not every reader
// of a value does.
void ExpectSame(const Json& read, const Json& parsed, const std::string& where) {
    // Kinds are compared first because the library's own equality takes 1 and 1.0 for the same.
    ASSERT_EQ(read.type(), parsed.type()) << where;
    if (read.is_object()) {
        ASSERT_EQ(read.size(), parsed.size()) << where;
        // With equal sizes, finding each parsed key in the other object proves that neither has a
        // key the other lacks.
        for (const auto& [key, value] : parsed.items()) {
            ASSERT_TRUE(read.contains(key)) << where << "." << key;
            ExpectSame(read.at(key), value, where + "." + key);
        }
    } else if (read.is_array()) {
        ASSERT_EQ(read.size(), parsed.size()) << where;
        for (size_t i = 0; i < read.size(); ++i) ExpectSame(read[i], parsed[i], where + "[" + std::to_string(i) + "]");
    } else {
        ASSERT_EQ(read, parsed) << where;
    }
}

TEST(ContentJson, EveryContentFileReadsAsTheLibraryParsesIt) {
    int files = 0;
    for (const char* folder : {"content", "test-content"}) {
        for (const auto& item : std::filesystem::recursive_directory_iterator(Files::BesideProgram(folder))) {
            if (item.path().extension() != ".json") continue;
            const std::string text = Files::Read(item.path().string()).value();
            const std::optional<Json> read = ReadJson(text);
            ASSERT_TRUE(read) << item.path();
            ExpectSame(*read, Json::parse(text), item.path().string());
            ++files;
        }
    }
    // Guards against passing with nothing checked, as when the folders are empty.
    EXPECT_GT(files, 50);
}

TEST(ContentJson, TextsReadAsTheLibraryParsesThem) {
    // The long numbers sit on both sides of what 64 bits hold: 18446744073709551615 is the largest
    // unsigned whole number, and one more has to become a floating one. Repeated keys are here
    // too, where the library keeps the last value, so "b" ends as "again" and not as the list.
    const std::string texts[] = {
        R"( {"b": [1, -1, 0, -0, 1.0, 1.5e3, 2E-2, -0.0, 18446744073709551615, 18446744073709551616,
                   -9223372036854775808, -9223372036854775809, 0.1, 123456789.123456789],
            "a": {"": "", "t": true, "f": false, "n": null}, "b": "again"} )",
        R"(["\"\\\/\b\f\n\r\t", "\u0041\u00e9\u20ac\ud83d\ude00\u0000", "Ре́клама 广告 😀", "\u007f"])",
        R"("x")",
        "7",
        "[]",
        "{}",
        "\t\r\n [ [ ] , { } ] \n",
        "-0",
        R"({"a": 1, "a": {"b": 2}})",
    };
    for (const std::string& text : texts) {
        const std::optional<Json> read = ReadJson(text);
        ASSERT_TRUE(read) << text;
        ExpectSame(*read, Json::parse(text), text);
    }
}

// Text that is not JSON is refused here, and the library's parse then says why; a mark of byte order and a deep
// nesting are left to it too, the deepest without running out of stack.
TEST(ContentJson, WhatIsNotPlainJsonIsLeftToTheLibrary) {
    // A depth of 2 gives "[[]]", which is valid JSON; it is the depth alone that gets the two long
    // texts at the end refused.
    const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // Besides broken grammar these cover numbers JSON does not allow, such as 01 and 1., halves of
    // surrogate pairs, raw control characters, bytes that are not UTF-8, and 1e400, which is too
    // large for a double.
    const std::string refused[] = {
        "",
        " ",
        "{",
        "[1,]",
        "[1 2]",
        R"({"a" 1})",
        R"({"a": 1,})",
        R"({"a": 1} x)",
        R"({"a": 1}})",
        "{} {}",
        "{1: 2}",
        "01",
        "-",
        "1.",
        ".5",
        "1e",
        "+1",
        "tru",
        "nul",
        "[nul]",
        "[true false]",
        "[truex]",
        "\"a",
        "\"\\x\"",
        "\"\\u12\"",
        "\"\\ud800\"",
        "\"\\udc00\"",
        "\"\\ud800\\u0041\"",
        "\"\x01\"",
        "\"\xff\"",
        "\"\xc0\xaf\"",
        "\"\xe0\x80\xaf\"",
        "\"\xed\xa0\x80\"",
        "\"\xf4\x90\x80\x80\"",
        "\"\xe2\x82\"",
        "1 2",
        "[1] x",
        "NaN",
        "1e400",
        "[1e400]",
        "\xef\xbb\xbf[1]",
        nested(300),
        nested(100'000),
    };
    for (const std::string& text : refused) EXPECT_FALSE(ReadJson(text)) << text;
}

TEST(ContentJson, MembersAreFoundWhereTheyAreWritten) {
    // The string "}]" holds closing brackets that must not end the list around it, and the spaces
    // around commas and colons must not end up in a value.
    const std::string text = R"( {"a": [1, {"b": "}]"}] , "b" : 7 , "c":"s" ,"We\"ird": null, "e": {}}
)";
    const std::optional<std::vector<JsonMember>> members = FindJsonMembers(text);
    ASSERT_TRUE(members);
    std::vector<std::pair<std::string, std::string>> found;
    // The key comes with its escapes resolved, while begin and size mark the value as written in
    // the text, quotes included.
    for (const JsonMember& member : *members) found.emplace_back(member.key, text.substr(member.begin, member.size));
    EXPECT_THAT(found, testing::ElementsAre(testing::Pair("a", R"([1, {"b": "}]"}])"), testing::Pair("b", "7"),
                                            testing::Pair("c", R"("s")"), testing::Pair("We\"ird", "null"),
                                            testing::Pair("e", "{}")));

    // The outermost value has to be an object, so a list or a number is refused as well as text
    // that is torn, lacks a value or goes on after the end.
    for (const char* refused : {"[1]", "7", R"({"a": 1} x)", R"({"a": 1}})", R"({"a": {"b": 1})", R"({"a": })",
                                R"({"a": 1,})", R"({"a" 1})", R"({"a\x": 1})"}) {
        EXPECT_FALSE(FindJsonMembers(refused)) << refused;
    }
}

}  // namespace
