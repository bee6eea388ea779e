#include "platform/storage/SaveFile.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <tuple>

#include "platform/core/Log.h"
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

struct Save {
    const char* name;
    std::string text;
    int indent;
};

// Saves as play left them: the store, the older game's two files, and the best scores.
const std::vector<Save>& Saves() {
    static const std::vector<Save> saves = {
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
    return saves;
}

TEST_F(SaveFileTest, ASaveCutAtAnyByteKeepsEveryMemberWrittenWholeBeforeTheCut) {
    for (const auto& [name, text, indent] : Saves()) {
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

// A byte changed into any other costs nothing unseen: a member that does not hold it reads as it was written or is not
// read at all, and then something is named, so that the copy keeps it. Only the member that holds the byte may read
// otherwise, as a digit changed into another does.
TEST_F(SaveFileTest, AByteChangedAnywhereChangesNoOtherMemberUnseen) {
    std::mt19937 random(35);
    for (const auto& [name, text, indent] : Saves()) {
        const Ordered written = Ordered::parse(text);
        const Laid laid = Lay(written, indent);
        const SaveFile file(name);
        for (int change = 0; change < 2000; ++change) {
            std::string changed = text;
            const size_t at = random() % text.size();
            changed[at] = static_cast<char>(changed[at] + 1 + random() % 255);
            SavedObject read;
            try {
                read = file.ParseObject(changed);
            } catch (const Error&) {
                continue;  // set aside whole
            }
            size_t i = 0;
            for (const auto& [key, value] : written.items()) {
                // From the comma before the member to the one after it.
                const bool holdsIt = (i == 0 ? 0 : laid.ends[i - 1]) <= at && at <= laid.ends[i];
                ++i;
                if (holdsIt) continue;
                const auto found = read.values.find(key);
                if (found != read.values.end()) {
                    EXPECT_EQ(*found, Json::parse(value.dump())) << name << ": " << changed;
                } else {
                    EXPECT_THAT(read.unread, testing::Not(IsEmpty())) << name << ": " << key << " in " << changed;
                }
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

// A run that ends before it writes the file anew, as a kill in the moment after the start does, leaves the same text
// for the next: it is named again, since it is still there, but its copy is not made again.
TEST_F(SaveFileTest, TheSameTextReadAgainAfterARunEndedBeforeItsWriteIsCopiedOnce) {
    TemporaryFolder folder;
    options.dataDir = folder.path();
    const std::string text = R"({"a": 1e999, "b": "x"})";
    Files::WriteAtomically(folder / "ShopInfo.json", text);
    for (int run = 1; run <= 3; ++run) {
        Restart();
        SaveFile file("ShopInfo.json");
        ASSERT_TRUE(file.ReadObject()) << run;
        EXPECT_TRUE(file.KeepCopy({"\"a\" (why)"}));
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("kept as " + folder / "ShopInfo.json.damaged,")))
            << run;
    }
    EXPECT_EQ(Files::Read(folder / "ShopInfo.json.damaged"), text);
    EXPECT_FALSE(std::filesystem::exists(folder / "ShopInfo.json.damaged2"));

    // Another text is another copy.
    Files::WriteAtomically(folder / "ShopInfo.json", R"({"a": 2e999})");
    Restart();
    SaveFile file("ShopInfo.json");
    ASSERT_TRUE(file.ReadObject());
    EXPECT_TRUE(file.KeepCopy({"\"a\" (why)"}));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("kept as " + folder / "ShopInfo.json.damaged2")));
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

namespace {

namespace fs = std::filesystem;

struct SaveLinkTest : SaveFileTest {
    SaveLinkTest() {
        options.dataDir = folder / "data";
        Restart();
        fs::create_directories(folder / "elsewhere");
    }

    // What the folders hold, each link as "-> TARGET".
    std::map<std::string, std::string> Held() const {
        std::map<std::string, std::string> held;
        std::error_code loop;  // of links, which are not followed anyway
        for (fs::recursive_directory_iterator entry(folder.path()), end; entry != end; entry.increment(loop)) {
            const std::string name = entry->path().lexically_relative(folder.path()).string();
            if (entry->is_symlink()) {
                held[name] = "-> " + fs::read_symlink(entry->path()).string();
            } else if (entry->is_regular_file()) {
                held[name] = Files::Read(entry->path()).value();
            }
        }
        return held;
    }

    TemporaryFolder folder;
};

// A save behind a link is read and written through it, and the link stays; one that leads nowhere, in a loop or to
// what is no regular file cannot be read, and is left as it is, unwritten.
TEST_F(SaveLinkTest, ASaveBehindALinkIsReadAndWrittenThroughItOrNotAtAll) {
    const std::string save = folder / "data/save.json";
    const struct {
        const char* name;
        std::function<void()> make;
        const char* said;  // why it cannot be read; none when it is read
    } cases[] = {
        {"to another folder", [&] { fs::create_symlink(folder / "elsewhere/real.json", save); }, nullptr},
        {"relative, through a chain",
         [&] {
             fs::create_directories(folder / "data/saves");
             fs::create_symlink("saves/link", save);
             fs::create_symlink("../../elsewhere/real.json", folder / "data/saves/link");
         },
         nullptr},
        {"to a file in the folder", [&] { fs::create_symlink("real.json", save); }, nullptr},
        {"to a folder not there", [&] { fs::create_symlink(folder / "unmounted/save.json", save); },
         "A link to {}/unmounted/save.json, which is not there"},
        {"to a file not there", [&] { fs::create_symlink("none.json", save); }, "which is not there"},
        {"in a loop",
         [&] {
             fs::create_symlink("loop", save);
             fs::create_symlink("save.json", folder / "data/loop");
         },
         "Too many levels of symbolic links"},
        {"to /dev/null", [&] { fs::create_symlink("/dev/null", save); }, "Not a regular file"},
        {"to /dev/zero", [&] { fs::create_symlink("/dev/zero", save); }, "Not a regular file"},
        {"to a folder", [&] { fs::create_symlink(folder / "elsewhere", save); }, "Is a directory"},
    };
    for (const auto& [name, make, said] : cases) {
        fs::remove_all(folder / "data");
        fs::create_directories(folder / "data");
        for (const char* real : {"data/real.json", "elsewhere/real.json"}) {
            Files::WriteAtomically(folder / real, R"({"a": 1})");
        }
        make();
        Restart();
        SaveFile file("save.json");
        const std::optional<SavedObject> read = file.ReadObject();
        std::map<std::string, std::string> held = Held();
        const bool isWritten = file.Write("new");
        if (said) {
            EXPECT_FALSE(read) << name;
            EXPECT_FALSE(isWritten) << name;
            const std::string why = fmt::format(fmt::runtime(said), folder.path());
            EXPECT_THAT(TakeErrors(), testing::ElementsAre(AllOf(HasSubstr("Cannot read " + save), HasSubstr(why))))
                << name;
        } else {
            ASSERT_TRUE(read) << name;
            EXPECT_EQ(read->values, Json({{"a", 1}})) << name;
            EXPECT_TRUE(isWritten) << name;
            const std::string target = Files::LeadsTo(save);
            held[fs::relative(target, folder.path()).lexically_normal().string()] = "new";
        }
        EXPECT_EQ(Held(), held) << name << ": only the file that the link leads to changes, and no temporary is left";
    }
}

// What is kept aside of a save behind a link lies beside the file that it leads to, and that file stays until the
// next write replaces it, so that the link never leads nowhere. A link that has come or turned since the read keeps
// the write from being made.
TEST_F(SaveLinkTest, WhatIsKeptAsideLiesBesideTheFileAndALinkChangedSinceTheReadIsNotWritten) {
    const std::string save = folder / "data/save.json", real = folder / "elsewhere/real.json";
    fs::create_directories(folder / "data");
    fs::create_symlink(real, save);
    Files::WriteAtomically(real, "[[[");
    for (int start = 0; start < 2; ++start) {
        SaveFile file("save.json");
        EXPECT_FALSE(file.ReadObject());
        EXPECT_THAT(Log::TakeNotices(), testing::ElementsAre(testing::Field(&Log::Notice::keptAs, real + ".damaged")))
            << "the same file found again at the next start is not copied again";
        std::ignore = TakeErrors();
    }
    SaveFile file("save.json");
    EXPECT_FALSE(file.ReadObject());
    ASSERT_TRUE(file.Write(R"({"a": 1e999})"));
    ASSERT_TRUE(file.ReadObject());
    ASSERT_TRUE(file.KeepCopy({"\"a\" (why)"}));
    ASSERT_TRUE(file.Write("{}"));
    std::ignore = TakeErrors();
    std::ignore = Log::TakeNotices();
    EXPECT_EQ(Held(), (std::map<std::string, std::string>{{"data/save.json", "-> " + real},
                                                          {"elsewhere/real.json", "{}"},
                                                          {"elsewhere/real.json.damaged", "[[["},
                                                          {"elsewhere/real.json.damaged2", "{\"a\": 1e999}"}}));

    const std::string other = folder / "elsewhere/other.json";
    Files::WriteAtomically(other, "theirs");
    const struct {
        const char* name;
        std::function<void()> before, after;
        const char* said;
    } changes[] = {
        {"a link that comes", [&] { fs::remove(save); }, [&] { fs::create_symlink(other, save); },
         "It has become a link to {}/elsewhere/other.json since it was read"},
        {"a link that turns", [&] { fs::create_symlink(real, save); },
         [&] {
             fs::remove(save);
             fs::create_symlink(other, save);
         },
         "It has become a link to {}/elsewhere/other.json since it was read"},
        {"a link that goes", [&] { fs::create_symlink(real, save); },
         [&] {
             fs::remove(save);
             Files::WriteAtomically(save, "theirs");
         },
         "It is no longer the link to {}/elsewhere/real.json that was read"},
    };
    for (const auto& [name, before, after, said] : changes) {
        fs::remove(save);
        before();
        SaveFile changed("save.json");
        std::ignore = changed.ReadObject();
        after();
        const std::map<std::string, std::string> held = Held();
        EXPECT_FALSE(changed.Write("ours")) << name;
        EXPECT_THAT(Log::TakeNotices(),
                    testing::ElementsAre(
                        AllOf(testing::Field(&Log::Notice::kind, Log::Notice::Kind::CannotWrite),
                              testing::Field(&Log::Notice::reason, fmt::format(fmt::runtime(said), folder.path())))))
            << name;
        std::ignore = TakeErrors();
        EXPECT_EQ(Held(), held) << name;
    }
}

// A run killed while it wrote through a link left its temporary file beside the file that the link leads to, which the
// start's sweep of the data folder does not reach: the read through the link clears it, but leaves that of a writer
// still running, and every other file there.
TEST_F(SaveLinkTest, AReadThroughALinkClearsTheLeftoversOfWritersThatAreGone) {
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    ASSERT_GT(gone, 0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);

    fs::create_directories(folder / "data");
    fs::create_symlink(folder / "elsewhere/real.json", folder / "data/save.json");
    const std::map<std::string, std::string> kept = {
        {"data/save.json", "-> " + folder / "elsewhere/real.json"},
        {"elsewhere/real.json", "{}"},
        {fmt::format("elsewhere/real.json.{}.tmp", getpid()), "running"},
        {fmt::format("elsewhere/other.json.{}.tmp", gone), "another file's"},
        {fmt::format("elsewhere/real.json.x{}.tmp", gone), "no writer's"},
    };
    for (const auto& [name, text] : kept) {
        if (!text.starts_with("-> ")) Files::WriteAtomically(folder / name, text);
    }
    Files::WriteAtomically(folder / fmt::format("elsewhere/real.json.{}.tmp", gone), "left over");

    SaveFile file("save.json");
    ASSERT_TRUE(file.ReadObject());
    EXPECT_EQ(Held(), kept);
}

}  // namespace
