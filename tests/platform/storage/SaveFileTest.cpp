#include "platform/storage/SaveFile.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <tuple>

#include "platform/storage/Files.h"
#include "support/EngineTest.h"

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using Json = nlohmann::json;
using Ordered = nlohmann::ordered_json;

namespace {

using SaveFileTest = EngineTest;

// The address sanitizer keeps what is freed in a quarantine of its own, so that the peak of a run under it counts every
// value ever made rather than those alive at once, and says nothing of what a read costs.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPeakShowsWhatIsHeld = false;
#else
constexpr bool kPeakShowsWhatIsHeld = true;
#endif

// A save as its writer lays it out, with the offset just past each member's value.
struct Laid {
    std::string text;
    std::vector<size_t> ends;
};

Laid Lay(const Ordered& object, int indent) {
    const std::string newline = indent < 0 ? "" : "\n" + std::string(indent, ' ');
    Laid laid{.text = "{"};
    for (const auto& [key, value] : object.items()) {
        if (!laid.ends.empty()) laid.text += ",";
        std::string written = value.dump(indent);
        for (size_t at = written.find('\n'); at != std::string::npos; at = written.find('\n', at + 1)) {
            written.insert(at + 1, indent, ' ');
        }
        laid.text += newline + Json(key).dump() + (indent < 0 ? ":" : ": ") + written;
        laid.ends.push_back(laid.text.size());
    }
    laid.text += indent < 0 ? "}" : "\n}";
    return laid;
}

// Saves as play left them: the store, the older game's two files, and the best scores.
TEST_F(SaveFileTest, ASaveCutAtAnyByteKeepsEveryMemberWrittenWholeBeforeTheCut) {
    const struct {
        const char* name;
        std::string text;
        int indent;
    } saves[] = {
        {"prefs.json", R"({
 "Ad_Performed": 9,
 "BestScore": 869,
 "Boss_DeadCount": 8,
 "Equip_Arm": 12,
 "First_Date": "2026-12-30",
 "First_TimeStamp": "1798592950962",
 "Gdpr_Accept": 1,
 "Lang": 2,
 "Level_CurI": 11,
 "Mission_Arm_12": "{\"IsComplete\":true,\"IsClaimed\":false}",
 "Mission_Level_1": "{\"IsComplete\":true,\"IsClaimed\":true}",
 "Rubies": 44,
 "Session_LoseFocus": "1798592951906",
 "TrophiesClaimed": "{\"Values\":[0]}",
 "TrophiesParts": -6,
 "UnlockedHelmets": "{\"Values\":[0,1]}"
}
)",
         1},
        {"ShopInfo.json",
         R"({"coinsCount":4071,"randomStartSelect":true,"currentListIndex":0,"currentHelmetIndex":0,"helmetsLists":[[true,true,true,true],[false,false,false,false]]})",
         -1},
        {"OptionsInfo.json", R"({"sound":true,"music":false})", -1},
        {"leaderboards.json", "{\n  \"Best Score\": [\n    666,\n    219,\n    84\n  ],\n  \"Other\": []\n}", 2},
    };
    for (const auto& [name, text, indent] : saves) {
        const Ordered written = Ordered::parse(text);
        const Laid laid = Lay(written, indent);
        ASSERT_TRUE(text.starts_with(laid.text)) << name << ": laid out as its writer does";
        SaveFile file(name);
        for (size_t cut = 0; cut < text.size(); ++cut) {
            const std::string kept = text.substr(0, cut);
            Json whole = Json::object();
            size_t i = 0;
            for (const auto& [key, value] : written.items()) {
                // A number or a word may be what is left of a longer one until a byte follows it.
                const bool mayGoOn = !value.is_string() && !value.is_structured();
                if (laid.ends[i++] + (mayGoOn ? 1 : 0) <= cut) whole[key] = Json::parse(value.dump());
            }
            if (whole.empty()) {
                EXPECT_THROW(std::ignore = file.ParseObject(kept), Error) << name << " cut at " << cut;
                continue;
            }
            const SavedObject read = file.ParseObject(kept);
            EXPECT_EQ(read.values, whole) << name << " cut at " << cut;
            if (cut >= laid.text.size()) {
                EXPECT_THAT(read.unread, IsEmpty()) << name << " cut at " << cut;
            } else {
                EXPECT_THAT(read.unread, testing::ElementsAre(HasSubstr("cut short"))) << name << " cut at " << cut;
            }
        }
    }
}

}  // namespace

namespace {

// What is found unreadable later in a run is named as well; a text that another program wrote since has a copy of its
// own, since the first copy does not hold it.
TEST_F(SaveFileTest, EachValueFoundUnreadableIsNamedOnceAndEachTextReadIsCopied) {
    TemporaryFolder folder;
    options.dataDir = folder.path();
    Restart();
    SaveFile file("ShopInfo.json");
    const std::string first = R"({"a": 1e999, "b": "x"})", second = R"({"c": 1e999})";
    Files::WriteAtomically(folder / "ShopInfo.json", first);
    ASSERT_EQ(file.ReadObject().value().values, Json::parse(R"({"b": "x"})"));

    EXPECT_TRUE(file.KeepCopy({"\"a\" (why)"}));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("A copy of the file is kept as")));
    EXPECT_TRUE(file.KeepCopy({"\"a\" (why)", "\"b\" (why)"}));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(AllOf(HasSubstr("not read: \"b\" (why)."),
                                                         HasSubstr("ShopInfo.json.damaged holds it"))));
    EXPECT_TRUE(file.KeepCopy({"\"b\" (why)"}));
    EXPECT_THAT(TakeErrors(), IsEmpty());

    Files::WriteAtomically(folder / "ShopInfo.json", second);
    ASSERT_THAT(file.ReadObject().value().unread, testing::ElementsAre(HasSubstr("\"c\"")));
    EXPECT_TRUE(file.KeepCopy({"\"c\" (why)"}));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("kept as " + folder / "ShopInfo.json.damaged2")));
    EXPECT_EQ(Files::Read(folder / "ShopInfo.json.damaged"), first);
    EXPECT_EQ(Files::Read(folder / "ShopInfo.json.damaged2"), second);
}

}  // namespace

namespace {

// A file wide but shallow, of millions of small values, costs no more than some tens of megabytes however they are
// laid: the member at which they grow too many is named with all after it, and what comes before is read.
TEST_F(SaveFileTest, AFileOfMoreValuesThanAnySaveHoldsIsReadOnlyUpToThem) {
    const SaveFile file("ShopInfo.json");
    const auto fill = [](std::string text, std::string_view item, std::string_view end) {
        while (text.size() < Files::kMostSaveBytes - 16) text.append(item);
        text.back() = ' ';
        return text.append(end);
    };
    const std::string zeros = fill(R"({"a": 1, "B": [)", "0,", R"(], "c": 2})");
    const std::string lists = fill(R"({"a": 1, "B": [)", "[],", "]}");
    const std::string keys = [] {
        std::string text = R"({"a": 1)";
        for (int i = 0; text.size() < Files::kMostSaveBytes - 16; ++i) text += fmt::format(R"(, "k{}": 1)", i);
        return text + ", \"B\": [} ";  // broken at the end too
    }();
    for (const std::string* text : {&zeros, &lists, &keys}) {
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        const SavedObject read = file.ParseObject(*text);
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        if (kPeakShowsWhatIsHeld) {
            EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 40 << 10) << "kB more at the peak";
        }
        EXPECT_EQ(read.values.value("a", 0), 1);
        EXPECT_FALSE(read.values.contains("B"));
        ASSERT_EQ(read.unread.size(), 1u);
        EXPECT_THAT(read.unread[0], HasSubstr("and all after it (more values than a save holds)"));
    }
    EXPECT_THAT([&] { std::ignore = file.ParseObject("[" + zeros + "]"); },
                testing::ThrowsMessage<Error>(HasSubstr("is not a JSON object")));
}

}  // namespace
