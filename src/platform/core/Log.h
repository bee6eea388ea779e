// The engine log. Lines go to standard error while logging is on; errors are counted either way.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

namespace Log {

// `context` is the object that the line is about.
void Info(std::string_view message, const Object* context = nullptr);
void Warning(std::string_view message, const Object* context = nullptr);
void Error(std::string_view message, const Object* context = nullptr);
// What the game's window tells the player of an alert, in their language, until they dismiss it.
struct Notice {
    enum class Kind {
        Error,        // anything else: the line alone
        CannotWrite,  // progress is not being saved
        CannotRead,   // the file is left as it is, and nothing is saved
        InUse,        // another copy of the game holds the data folder
        CannotLock,   // the data folder cannot be held against another copy, and nothing is read or saved
        NoFolder,     // the system gives the game no data folder
        SetAside,     // a damaged file is kept aside, and the game starts afresh without it
        PartlyRead,   // a copy of a file with values that cannot be read is kept aside; the rest is read
        NoJournal,    // a journal of events cannot be written, and is left as it is and written no more in the run
    };
    Kind kind = Kind::Error;
    std::string file;    // what it is about: the file or the folder
    std::string keptAs;  // where a file that was set aside now is
    std::string reason;  // the cause as the system gave it, in English, where the words do not already say it all
    std::string line;    // the line on standard error, in English
};

// An error that the player has to know of: written even while logging is off, and shown in the game's window.
void Alert(std::string_view message, Notice notice = {});
// The notices of the alerts since the last call, oldest first.
[[nodiscard]] std::vector<Notice> TakeNotices();

void SetEnabled(bool enabled);
[[nodiscard]] bool isEnabled();
// Errors caught or logged since the application started.
[[nodiscard]] int errorCount();

// Keeps all further lines for TakeLines, whether logging is on or off.
void StartCapture();
[[nodiscard]] std::vector<std::string> TakeLines();

}  // namespace Log

}  // namespace engine
