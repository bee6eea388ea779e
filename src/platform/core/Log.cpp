/*
 * Writes log lines, counts errors and holds alerts until they are taken. Every level goes through
 * Write, which decides whether a line is printed, captured, both or neither. The counters,
 * switches and lists share one LogState, reached through PerRun. Taking lines or notices empties
 * their list.
 */
#include "platform/core/Log.h"

#include <fmt/core.h>
#include <cstdio>
#include <utility>

#include "platform/core/Error.h"
#include "platform/core/PerRun.h"

namespace engine {

namespace {

struct LogState {
    bool enabled = false;
    bool capturing = false;
    int errors = 0;
    std::vector<std::string> lines;
    std::vector<Log::Notice> notices;
};

// Alerts are rare, and a fault that repeats one every frame should not fill the memory or the window.
constexpr size_t kNoticesKept = 8;

void Write(std::string_view level, std::string_view message, const Object* context, bool always = false) {
    LogState& log = PerRun<LogState>();
    const bool shown = log.enabled || always;
    // Leaves before any formatting, so a line that nobody wants costs no call to Describe.
    if (!shown && !log.capturing) return;

    std::string line = fmt::format("{}{}", level, message);
    if (context) line += fmt::format(" [{}]", context->Describe());
    if (shown) std::fprintf(stderr, "%s\n", line.c_str());
    if (log.capturing) log.lines.push_back(std::move(line));
}

}  // namespace

void Log::Info(std::string_view message, const Object* context) { Write("", message, context); }

void Log::Warning(std::string_view message, const Object* context) { Write("warning: ", message, context); }

void Log::Error(std::string_view message, const Object* context) {
    // Counted before Write, which may return early while logging is off.
    ++PerRun<LogState>().errors;
    Write("error: ", message, context);
}

void Log::Alert(std::string_view message, Notice notice) {
    LogState& log = PerRun<LogState>();
    ++log.errors;
    Write("error: ", message, nullptr, /*always=*/true);
    // With eight notices waiting, a further one is dropped, but its error has already been counted
    // and printed. Taking the notices makes room again.
    if (log.notices.size() == kNoticesKept) return;
    // Replaces whatever line the caller put in the notice.
    notice.line = message;
    log.notices.push_back(std::move(notice));
}

std::vector<Log::Notice> Log::TakeNotices() { return std::exchange(PerRun<LogState>().notices, {}); }

void Log::SetEnabled(bool enabled) { PerRun<LogState>().enabled = enabled; }

bool Log::isEnabled() { return PerRun<LogState>().enabled; }

int Log::errorCount() { return PerRun<LogState>().errors; }

void Log::StartCapture() { PerRun<LogState>().capturing = true; }

// Capturing goes on afterwards, so the next call returns the lines written since this one.
std::vector<std::string> Log::TakeLines() { return std::exchange(PerRun<LogState>().lines, {}); }

void detail::LogCaught(const std::exception& error, const Object* context) { Log::Error(error.what(), context); }

}  // namespace engine
