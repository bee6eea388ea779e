/*
 * Checks the store that keeps the player's values in prefs.json: when a change is written, what is
 * still read from a damaged file, and what is left alone when a file cannot be read or written.
 * The fixture gives the engine a folder of its own, and the tests replace the file between two
 * runs, then look at the values, the errors taken and the files left in the folder. A file that
 * reads only in part is kept as prefs.json.damaged, while one that cannot be read at all stays
 * untouched.
 */
#include "platform/storage/Prefs.h"

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "platform/storage/Files.h"
#include "support/EngineTest.h"

// The program is linked with every call of fsync going through here, so that a test can have the disk refuse to
// sync a folder, as a failing disk does.
namespace {
// Outlives the test that sets it, so that test has to clear it again.
bool failFolderSyncs = false;
}  // namespace

// C linkage keeps both names exactly as written, which the linker's wrapping relies on: a call of
// fsync arrives at the wrapped name, and the real name leads on to the library.
extern "C" int __real_fsync(int descriptor);
extern "C" int __wrap_fsync(int descriptor) {
    struct stat status {};
    // Only folders fail. The sync of a file goes through, so a save gets as far as the sync of its
    // folder.
    if (failFolderSyncs && fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        errno = EIO;
        return -1;
    }
    return __real_fsync(descriptor);
}

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using namespace std::string_literals;

namespace {

struct PrefsTest : EngineTest {
    PrefsTest() {
        options.dataDir = folder / "saves";
        Restart();
    }
    // The members, the folder among them, are destroyed after this body and before the base class.
    // Quitting here lets the last write happen while the folder still exists.
    ~PrefsTest() override { engine->Quit(); }

    void RestartWithFile(std::string_view text) {
        // The run has to end before the file is replaced, or its last write on quitting could
        // overwrite the text.
        engine->Quit();
        Files::WriteAtomically(file, text);
        Restart();
    }

    TemporaryFolder folder;
    std::string file = folder / "saves/prefs.json";
};

TEST_F(PrefsTest, AChangeReachesTheDiskWithinASecondAndAtPauseAndQuit) {
    Prefs::SetInt("first", 1);
    StepSeconds(1);
    EXPECT_THAT(Files::Read(file).value(), HasSubstr("first"));

    Prefs::SetString("second", "два");
    engine->SetPaused(true);
    Step();
    EXPECT_THAT(Files::Read(file).value(), HasSubstr("second"));

    Prefs::Delete("first");
    // No step follows the deletion, so the end of the run has to write it.
    Restart();
    EXPECT_EQ(Prefs::FindInt("first"), std::nullopt);
    EXPECT_EQ(Prefs::GetString("second"), "два");
}

TEST_F(PrefsTest, AValueOfTheWrongTypeReadsAsAbsentAndACopyOfTheFileKeepsIt) {
    // 4294967296 is 2 to the power of 32 and does not fit in 32 bits, so it is refused like 1.5
    // and the text "7". 4321.0 has a point but is a whole number, and reads as 4321.
    const std::string text =
        R"({"text": "7", "real": 1.5, "huge": 4294967296, "list": [[1]], "whole": -7, "Rubies": 4321.0})";
    RestartWithFile(text);
    EXPECT_EQ(Prefs::GetInt("Rubies"), 4321);
    EXPECT_EQ(Prefs::GetInt("whole"), -7);
    EXPECT_THAT(TakeErrors(), IsEmpty());

    for (const char* key : {"text", "real", "huge", "list"}) EXPECT_EQ(Prefs::GetInt(key, 3), 3) << key;
    EXPECT_EQ(Prefs::GetString("whole", "none"), "none");
    // One copy holds them all, and each is named as it is found, once.
    for (const char* key : {"text", "real", "whole"}) std::ignore = Prefs::FindInt(key);
    // Five refusals give five lines. The repeated reads of "text" and "real" add none, and "whole"
    // reads well as a number. The first line tells of the copy being made, the later ones refer to
    // it.
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre(AllOf(HasSubstr(R"("text" (not a 32-bit integer))"), HasSubstr("A copy of the file is kept as"),
                          HasSubstr("prefs.json.damaged")),
                    AllOf(HasSubstr(R"("real" (not a 32-bit integer))"), HasSubstr("prefs.json.damaged holds it")),
                    HasSubstr(R"("huge" (not a 32-bit integer))"), HasSubstr(R"("list" (not a 32-bit integer))"),
                    AllOf(HasSubstr(R"("whole" (not a text))"), HasSubstr("prefs.json.damaged holds it"))));
    EXPECT_EQ(Files::Read(file + ".damaged"), text);
    EXPECT_EQ(Files::Read(file), text);

    // What the game wrote itself is no fault of the file.
    Prefs::SetString("Rubies", "mine");
    EXPECT_EQ(Prefs::GetInt("Rubies", 3), 3);
    Restart();
    EXPECT_EQ(Prefs::GetString("Rubies"), "mine");
    EXPECT_FALSE(std::filesystem::exists(file + ".damaged2"));
}

// What was named and copied is left out of the next write, so that the next start is clean: a value of the wrong kind
// once it is asked for, and a list or an object, which the store never holds, before the write that leaves it out.
TEST_F(PrefsTest, WhatIsNamedIsLeftOutOfTheNextWriteAndSoNamedOnce) {
    const std::string text = R"({"Rubies": 5, "coinCount": "12", "StartBG": [1, 2], "Deep": {"a": [3]}})";
    RestartWithFile(text);
    EXPECT_EQ(Prefs::GetInt("coinCount", 3), 3);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(R"(not read: "coinCount" (not a 32-bit integer))"),
                                                HasSubstr("A copy of the file is kept as"))));
    EXPECT_EQ(Files::Read(file), text) << "until the next write";
    // Nothing was set, yet the value refused above is enough to make this write happen. Deep and
    // StartBG are named only now, in the order of their keys and not of the file.
    Prefs::Flush();
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(R"("Deep" (not a number or a text: {\"a\":[3]}); )"
                                                          R"("StartBG" (not a number or a text: [1,2]))"),
                                                HasSubstr("prefs.json.damaged holds it"))));
    EXPECT_EQ(nlohmann::json::parse(Files::Read(file).value()), nlohmann::json::parse(R"({"Rubies": 5})"));
    EXPECT_EQ(Files::Read(file + ".damaged"), text);
    for (int start = 1; start <= 2; ++start) {
        Restart();
        EXPECT_EQ(Prefs::GetInt("coinCount", 3), 3);
        EXPECT_EQ(Prefs::GetInt("Rubies"), 5);
        // A change in each run forces a write, which would bring a new alert and a second copy if
        // anything were still left to drop.
        Prefs::SetInt("Level", start);
        Prefs::Flush();
        EXPECT_THAT(TakeErrors(), IsEmpty()) << start;
    }
    EXPECT_FALSE(std::filesystem::exists(file + ".damaged2"));
}

// A key damaged in a byte is a key that nothing asks for, and its value would lie in the file unseen.
TEST_F(PrefsTest, AMemberUnderAKeyNotDeclaredIsNamedKeptInTheCopyAndLeftOutOfTheNextWrite) {
    const std::string text = R"({"Rubies": 5, "Rubiea": 7, "Level": 2})";
    // Declared before the file is read, and after.
    for (const bool isReadFirst : {false, true}) {
        SCOPED_TRACE(isReadFirst);
        std::filesystem::remove(file + ".damaged");
        RestartWithFile(text);
        if (isReadFirst) {
            EXPECT_EQ(Prefs::GetInt("Rubies"), 5);
        }
        // A declared key that the file lacks is no error. "Rubiea" is found the other way round:
        // it stands in the file and not in this list.
        Prefs::Declare({"Rubies", "Level", "Never written"});
        EXPECT_EQ(Prefs::GetInt("Rubies"), 5);
        EXPECT_EQ(Prefs::GetInt("Level"), 2);
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(AllOf(HasSubstr(R"(not read: "Rubiea" (a key that the game does not keep))"),
                                      HasSubstr("prefs.json.damaged"))));
        EXPECT_EQ(Files::Read(file + ".damaged"), text);
        // No value is set here, so the write within this second comes from the dropped member
        // alone.
        StepSeconds(1);
        EXPECT_EQ(nlohmann::json::parse(Files::Read(file).value()),
                  nlohmann::json::parse(R"({"Rubies": 5, "Level": 2})"));
    }
    // So it is named once, not at every start.
    Restart();
    Prefs::Declare({"Rubies", "Level"});
    EXPECT_EQ(Prefs::GetInt("Rubies"), 5);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// A key that the game uses and forgot to declare would be dropped at the next start: every test that plays fails on it.
TEST_F(PrefsTest, AKeyUsedButNotDeclaredIsAnErrorOnceAndStillKeptInTheRun) {
    Prefs::Declare({"Rubies"});
    Prefs::SetInt("Rubies", 1);
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // Asking for a key counts as using it, just as setting does. Each use runs twice and must give
    // one error, so a key that was named is remembered.
    const std::function<void()> uses[] = {
        [] { Prefs::SetInt("Coins", 4); },
        [] { std::ignore = Prefs::GetInt("Gems"); },
        [] { std::ignore = Prefs::Has("Stars"); },
        [] { Prefs::SetString("Name", "x"); },
    };
    for (const auto& use : uses) {
        use();
        use();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not among the keys declared to the store")));
    }
    EXPECT_EQ(Prefs::GetInt("Coins"), 4);
}

TEST_F(PrefsTest, ADamagedFileIsMovedAsideAndNeverOverwritten) {
    const struct {
        const char* text;
        const char* said;
    } cases[] = {
        {"{\n \"Rubies\": 1", "prefs.json cannot be parsed: line 2, column 13"},
        {"[1]", "prefs.json is not a JSON object"},
    };
    for (const auto& [text, said] : cases) {
        RestartWithFile(text);
        EXPECT_EQ(Prefs::GetInt("Rubies"), 0);
        // The new value goes into a new prefs.json, so the damaged text has to be out of the way
        // before that write.
        Prefs::SetInt("Rubies", 5);
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(said), HasSubstr("prefs.json.damaged")))) << text;
    }
    Restart();
    EXPECT_EQ(Prefs::GetInt("Rubies"), 5);
    EXPECT_EQ(Files::Read(file + ".damaged"), cases[0].text);
    // The second copy gets the next free number, and the first stays as it was.
    EXPECT_EQ(Files::Read(file + ".damaged2"), "[1]");
}

// Whatever keeps the file from being read may pass, and the file may hold all that the player has won.
TEST_F(PrefsTest, AFileThatCannotBeReadIsLeftAsItIsAndNotWritten) {
    namespace fs = std::filesystem;
    const struct {
        const char* name;
        std::function<void()> make;
        std::function<bool()> isAsMade;
    } cases[] = {
        {"a folder", [&] { fs::create_directory(file); }, [&] { return fs::is_directory(file); }},
        {"a link to itself", [&] { fs::create_symlink("prefs.json", file); }, [&] { return fs::is_symlink(file); }},
        {"forbidden",
         [&] {
             // This text is 14 bytes long, which is what isAsMade compares, since the content
             // cannot be read back while it is forbidden.
             Files::WriteAtomically(file, R"({"Rubies": 12})");
             fs::permissions(file, fs::perms::none);
         },
         [&] { return fs::status(file).permissions() == fs::perms::none && fs::file_size(file) == 14; }},
    };
    for (const auto& [name, make, isAsMade] : cases) {
        engine->Quit();
        fs::remove_all(folder / "saves");
        fs::create_directory(folder / "saves");
        make();
        // The superuser may read anything.
        if (fs::is_regular_file(fs::symlink_status(file)) && access(file.c_str(), R_OK) == 0) continue;
        Restart();
        EXPECT_EQ(Prefs::GetInt("Rubies"), 0) << name;
        Prefs::SetInt("Rubies", 5);
        // The change gives the store a reason to write, and the single error below shows that the
        // refusal brings no further alert.
        Prefs::Flush();
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Cannot read"), HasSubstr("left as it is")))) << name;
        EXPECT_TRUE(isAsMade()) << name;
        // One entry means that no copy, temporary file or lock file lies beside what was put
        // there.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder / "saves"), {}), 1) << name;
    }
}

namespace fs = std::filesystem;

// What stands at a path, to see that it is left as it was.
std::string Describe(const std::string& path) {
    // Uses the status, the size and the link's target and opens nothing, so a pipe or an endless
    // device cannot hold it up.
    const fs::file_status status = fs::symlink_status(path);
    if (fs::is_symlink(status)) return "link to " + fs::read_symlink(path).string();
    if (fs::is_regular_file(status)) return "file of " + std::to_string(fs::file_size(path)) + " bytes";
    return "of type " + std::to_string(static_cast<int>(status.type()));
}

// A start that waits on what stands in a save's place would hold the test until ctest gives up on it, twenty minutes
// later. So each case has a deadline of its own, and one that misses it ends the program at once with its name.
class CaseDeadline {
public:
    CaseDeadline() { std::signal(SIGALRM, Missed); }
    CaseDeadline(const CaseDeadline&) = delete;
    ~CaseDeadline() {
        // The alarm is cancelled first. If it rang after the default handling was back, it would
        // end the program without naming the case.
        alarm(0);
        std::signal(SIGALRM, SIG_DFL);
    }
    void Start(const char* name) {
        // The name is stored before the alarm is armed, so the handler finds the right one. A new
        // alarm replaces the last, which gives each case its full 30 seconds.
        _name = name;
        alarm(kSeconds);
    }

private:
    // Far beyond the moment that a case takes, even under the sanitizers.
    static constexpr unsigned kSeconds = 30;

    // Runs as a signal handler and may interrupt the program anywhere, even inside an allocation.
    // It therefore uses write and _exit, which are allowed there, and not streams or exit, which
    // would flush buffers and run destructors.
    static void Missed(int) {
        const char* name = _name.load();
        constexpr std::string_view kSaid = "A hostile file's case took longer than its deadline: ";
        std::ignore = write(STDERR_FILENO, kSaid.data(), kSaid.size());
        std::ignore = write(STDERR_FILENO, name, std::strlen(name));
        std::ignore = write(STDERR_FILENO, "\n", 1);
        _exit(1);
    }

    // Static because a signal handler is given no object, so two deadlines at once would share one
    // name and one alarm.
    static inline std::atomic<const char*> _name = "";
};

// Whatever a file or the folder holds, nothing that the player had is lost or hidden, the start never waits on it, and
// the player is told what became of it.
TEST_F(PrefsTest, HostileFilesAndFoldersGetWhatTheyDeserve) {
    const std::string good = R"("Rubies": 5000, "Level_CurI": 12)";
    // The text is copied into the returned function, which runs later, when the argument is gone.
    // Nothing is written until the case has its turn.
    const auto saved = [&](std::string text) { return [this, text] { Files::WriteAtomically(file, text); }; };
    // The good members come before the doubtful one, so a loss at "Other" must leave Rubies at
    // 5000.
    const auto withValue = [&](std::string value) { return saved("{" + good + R"(, "Other": )" + value + "}"); };
    // A double ends near 1.8e308, which has 309 digits, so a number of 400 digits cannot be held.
    // The alert quotes just the start of it.
    const std::string digits(400, '7');
    std::string manyKeys;
    for (int i = 0; i < 80'000; ++i) manyKeys += fmt::format(R"(, "Key{}": {})", i, i);
    const std::string saves = folder / "saves";
    enum class Fate { Read, Aside, Unread };  // read whole, kept as .damaged, or left as it is unread
    // What survives depends on where the damage ends. In [1, [2}] the brackets still balance in
    // number, so reading goes on behind it and finds Rubies. In [1, "Rubies": 5000} nothing closes
    // the list, so what follows is lost and Rubies reads as 0. A whole member before the damage is
    // kept, but a number at the very end of a cut file is not, since 50 may be the start of 5000.
    const struct {
        const char* name;
        std::function<void()> make;
        // The size limit is inclusive: a file of exactly kMostSaveBytes brackets is read and put
        // aside as damaged, while one a few bytes larger is left unread.
        Fate fate;
        // 0 stands for a value that could not be had, and the loop then leaves out the second
        // start.
        int rubies;
        std::vector<const char*> said;  // on the one line of the alert
    } cases[] = {
        {"1e999", withValue("1e999"), Fate::Aside, 5000, {R"("Other" (a number too large to hold: 1e999))"}},
        {"-1e999", withValue("-1e999"), Fate::Aside, 5000, {"too large to hold: -1e999"}},
        {"1e309", withValue("1e309"), Fate::Aside, 5000, {"too large to hold: 1e309"}},
        {"400 digits", withValue(digits), Fate::Aside, 5000, {"too large to hold: 77777777777777777777…)"}},
        {"bad UTF-8 in a text", withValue("\"caf\xC3\""), Fate::Aside, 5000, {"(a text that is not UTF-8)"}},
        {"bad UTF-8 in a key",
         saved("{" + good + ", \"N\xFF\": 1}"),
         Fate::Aside,
         5000,
         {"\"N\xEF\xBF\xBD\" (a key that is not UTF-8)"}},
        {"two bad values",
         saved("{\"A\": 1e999, \"Rubies\": 5000, \"B\": \"\xFF\", \"Level_CurI\": 12}"),
         Fate::Aside,
         5000,
         {R"("A" (a number)", R"(; "B" (a text)"}},
        {"a whole number with a point", saved(R"({"Rubies": 4321.0})"), Fate::Read, 4321, {}},
        {"a number as a text", saved(R"({"Rubies": "4321"})"), Fate::Aside, 0, {R"("Rubies" (not a 32-bit integer))"}},
        {"cut inside a value",
         saved(R"({"Rubies": 5000, "Other": 1e999)"),
         Fate::Aside,
         5000,
         {R"(not read: "Other" and all after it (the file is cut short at line 1, column 32))", "kept as"}},
        {"cut in a number that may be whole",
         saved(R"({"Level_CurI": 12, "Rubies": 50)"),
         Fate::Aside,
         0,
         {R"("Rubies" and all after it (the file is cut short)"}},
        {"cut with nothing whole", saved(R"({"Rubies": 5000)"), Fate::Aside, 0, {"cannot be parsed", "kept as"}},
        {"a key that runs to the end",
         saved(R"({"Rubies": 5000, "Level_CurI: 12})"),
         Fate::Aside,
         5000,
         {"not read: all from line 1, column 18 on (the file is cut short)."}},
        {"a bracket gained, that runs over the members after it",
         saved(R"({"Level_CurI": 12, "Other": [1, "Rubies": 5000})"),
         Fate::Aside,
         0,
         {R"(not read: "Other" and all after it (line 1, column 29 is not JSON: [1, \"Rubies\")"}},
        {"a bracket changed into the other kind",
         saved(R"({"Other": [1, [2}], "Rubies": 5000, "Level_CurI": 12})"),
         Fate::Aside,
         5000,
         {R"(not read: "Other" (a value that cannot be parsed: [1, [2}]))"}},
        {"brackets inside texts",
         saved(R"({"Other": "]}[{\"", "Rubies": 5000, "Level_CurI": 12})"),
         Fate::Read,
         5000,
         {}},
        {"a stray byte between members",
         saved(R"({"Rubies": 5000, ~"Level_CurI": 12})"),
         Fate::Aside,
         5000,
         {R"(not read: all from line 1, column 18 on (not JSON: ~\"Level_CurI)"}},
        {"a NUL in a number",
         saved("{\"Rubies\": 5\0"
               "999, \"Level_CurI\": 12}"s),
         Fate::Aside,
         0,
         {R"("Rubies" (a value that cannot be parsed: 5\u0000999))"}},
        {"a NUL between members",
         saved("{" + good + ",\0 \"Other\": 1}"s),
         Fate::Aside,
         5000,
         {R"(all from line 1, column 35 on (not JSON: \u0000)"}},
        {"a NUL after the object",
         saved("{" + good + "}\0{\"Rubies\": 1}"s),
         Fate::Aside,
         5000,
         {"(not JSON: \\u0000{"}},
        {"a value nested deep",
         withValue(std::string(100'000, '[') + std::string(100'000, ']')),
         Fate::Aside,
         5000,
         {R"("Other" (a value nested too deep: [[[[)"}},
        {"80,000 keys", saved("{" + good + manyKeys + "}"), Fate::Read, 5000, {}},
        {"8 MB of brackets",
         saved(std::string(Files::kMostSaveBytes, '[')),
         Fate::Aside,
         0,
         {"prefs.json cannot be parsed: line 1, column 1.", "kept as"}},
        {"a pipe", [&] { mkfifo(file.c_str(), 0644); }, Fate::Unread, 0, {"Not a regular file", "left as it is"}},
        {"a link to a device", [&] { fs::create_symlink("/dev/zero", file); }, Fate::Unread, 0, {"Not a regular file"}},
        {"too large",
         saved("{" + good + R"(, "Other": ")" + std::string(Files::kMostSaveBytes, 'x') + "\"}"),
         Fate::Unread,
         0,
         {"Larger than 8 MB"}},
        {"a folder", [&] { fs::create_directory(file); }, Fate::Unread, 0, {"Is a directory"}},
        {"a folder as the lock",
         [&] { saved("{" + good + "}")(), fs::create_directory(saves + "/lock"); },
         Fate::Read,
         5000,
         {}},
        {"a dangling link as the lock",
         [&] { saved("{" + good + "}")(), fs::create_symlink("/nowhere/lock", saves + "/lock"); },
         Fate::Read,
         5000,
         {}},
        {"a forbidden lock",
         [&] {
             // saved only builds the function, and the second pair of parentheses runs it at once.
             saved("{" + good + "}")();
             Files::WriteAtomically(saves + "/lock", "");
             fs::permissions(saves + "/lock", fs::perms::none);
         },
         Fate::Read,
         5000,
         {}},
        {"a file as the folder",
         [&] { fs::remove(saves), Files::WriteAtomically(saves, "{}"); },
         Fate::Unread,
         0,
         {"cannot be locked against another copy", "Not a directory"}},
    };
    CaseDeadline deadline;
    for (const auto& [name, make, fate, rubies, said] : cases) {
        deadline.Start(name);
        // The old run has to end before its folder is deleted, so that its last write cannot land
        // in the folder of this case.
        engine->Quit();
        fs::remove_all(saves);
        fs::create_directory(saves);
        make();
        // In the last case the saves path is itself a file, so that file is described in place of
        // prefs.json.
        const std::string before = Describe(fs::is_directory(saves) ? file : saves);
        // Read before the start, to compare with the copy later. A pipe or a device is passed
        // over, since reading it might not end.
        const std::optional<std::string> text = fs::is_regular_file(file) ? Files::Read(file) : std::nullopt;
        Restart();
        EXPECT_EQ(Prefs::GetInt("Rubies"), rubies) << name;
        // Gives the store something to write even when the file was read whole.
        Prefs::SetInt("Coins", 1);
        Prefs::Flush();

        const std::vector<std::string> errors = TakeErrors();
        if (said.empty()) {
            EXPECT_THAT(errors, IsEmpty()) << name;
        }
        // Each pass demands exactly one error, so where several phrases are given they must all
        // stand in the same one.
        for (const char* words : said) EXPECT_THAT(errors, ElementsAre(HasSubstr(words))) << name;
        if (fate == Fate::Unread) {
            EXPECT_EQ(Describe(fs::is_directory(saves) ? file : saves), before) << name;
            continue;
        }
        EXPECT_THAT(Files::Read(file).value_or(""), HasSubstr(R"("Coins": 1)")) << name;
        // Without damage both sides are empty: no text is expected and no copy may exist.
        EXPECT_EQ(Files::Read(file + ".damaged"), fate == Fate::Aside ? text : std::nullopt) << name;
        if (rubies == 0) continue;
        Restart();
        EXPECT_EQ(Prefs::GetInt("Rubies"), rubies) << name << ": kept by the next write";
        // Some kinds of damage cost Level_CurI as well, and then the default of 12 answers. What
        // this rules out is a wrong value.
        EXPECT_EQ(Prefs::GetInt("Level_CurI", 12), 12) << name;
    }
}

TEST_F(PrefsTest, TheTemporaryFilesOfAnEndedRunGoWhenTheFolderIsTakenAndNothingElse) {
    namespace fs = std::filesystem;
    engine->Quit();
    // Several of these names come close to that of a temporary file. Only a plain number between
    // prefs.json and .tmp marks one, so 4242 goes while 12a stays.
    const std::vector<std::string> kept = {"prefs.json", "notes.tmp", "prefs.json.tmp", "prefs.json.12a.tmp", "my.1"};
    for (const std::string& name : kept) Files::WriteAtomically(folder / ("saves/" + name), "{}");
    Files::WriteAtomically(folder / "saves/prefs.json.4242.tmp", R"({"Rubies": 1})");
    Restart();
    // 0 and not 1, because the leftover file is removed and not taken for the save.
    EXPECT_EQ(Prefs::GetInt("Rubies"), 0);
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder / "saves")) found.push_back(entry.path().filename());
    EXPECT_THAT(found, testing::UnorderedElementsAreArray(kept));
}

TEST_F(PrefsTest, AWriteThatFailsHalfWayIsReportedLeavesTheOldFileAndIsMadeUpLater) {
    RestartWithFile(R"({"old": 1})");
    // These 4 MiB against the limit of 2 MiB below make the write break off on the way. They are
    // still under the 8 MB that a save may have, so the value can be read back at the end.
    Prefs::SetString("long", std::string(1 << 22, 'x'));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered, because a lowered hard limit could not be raised again
    // without privileges.
    const rlimit tight{1 << 21, usual.rlim_max};
    // By default this signal ends the program. When it is ignored, the write fails with an error
    // code that the store can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    Prefs::Flush();
    Prefs::Flush();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Progress is not being saved")));
    EXPECT_EQ(Files::Read(file), R"({"old": 1})");
    // The long value has not reached the disk yet, so the end of this run has to try once more,
    // now under the usual limit.
    Restart();
    EXPECT_EQ(Prefs::GetString("long").size(), 1u << 22);
}

// The rename is on the disk only once the folder is: a folder that cannot be synced leaves a save that a loss of
// power could still undo, so it is reported as failed and written again by the next save.
TEST_F(PrefsTest, ASaveWhoseFolderCannotBeSyncedIsReportedAndWrittenAgain) {
    RestartWithFile(R"({"old": 1})");
    Prefs::SetInt("new", 2);
    failFolderSyncs = true;
    Prefs::Flush();
    failFolderSyncs = false;

    // The second phrase is the system's text for EIO, the code that the wrapped fsync sets.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(HasSubstr("Progress is not being saved"), HasSubstr("Input/output error"))));
    Prefs::SetInt("newer", 3);
    Prefs::Flush();
    EXPECT_THAT(Files::Read(file).value(), AllOf(HasSubstr("new"), HasSubstr("newer")));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
