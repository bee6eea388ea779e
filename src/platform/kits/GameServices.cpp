#include "platform/kits/GameServices.h"

#include <fmt/core.h>
#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/kits/Kit.h"
#include "platform/kits/Overlay.h"
#include "platform/kits/ScoreBoard.h"
#include "platform/storage/SaveFile.h"
#include "platform/time/Dispatcher.h"

namespace engine {

namespace kits {
namespace {

constexpr size_t kScoresKept = 5;

// The scores of each board, best first.
using Boards = std::map<std::string, std::vector<int>>;

class LocalGameServices : public GameServices {
public:
    LocalGameServices() { ReadBoards(); }

    void Initialize() override {
        Dispatcher::Enqueue([self = Ref(this)] {
            if (self && !std::exchange(self->_isInitialized, true)) self->loginSucceeded.RaiseGuarded();
        });
    }

    bool isInitialized() const override { return _isInitialized; }

    void ShowLeaderboard(const std::string& board) override {
        if (!_overlay) _overlay = MakeOverlay("kits/leaderboard")->Get<ScoreBoard>();
        _overlay->Show(_boards[board]);
    }

    void ReportScore(const std::string& board, int score) override {
        if (score <= 0) return;
        std::vector<int>& scores = _boards[board];
        scores.insert(std::ranges::upper_bound(scores, score, std::greater()), score);
        if (scores.size() > kScoresKept) scores.resize(kScoresKept);
        WriteBoards();
    }

private:
    // A failure is told by the file, and does not reach the caller, who is in the middle of ending an attempt.
    void WriteBoards() { std::ignore = _file.Write(nlohmann::json(_boards).dump(2)); }

    // A board that is no list, or a score that is no whole number above 0 (none is ever reported), costs itself
    // alone, as a value of a save that cannot be read does; the file is written anew with what was read, as the copy
    // keeps the rest, so that the next start does not name it again.
    void ReadBoards() {
        std::optional<SavedObject> saved = _file.ReadObject();
        if (!saved) return;
        std::vector<std::string>& unread = saved->unread;
        for (const auto& [name, value] : saved->values.items()) {
            if (!value.is_array()) {
                unread.push_back(SaveFile::Named(name, "not a list of scores"));
                continue;
            }
            std::vector<int>& scores = _boards[name];
            for (const nlohmann::json& score : value) {
                const std::optional<int> number = Int32Of(score);
                if (number && *number > 0) {
                    scores.push_back(*number);
                } else {
                    const std::string shown =
                        score.is_string() ? '"' + Excerpt(score.get<std::string>()) + '"' : Excerpt(score.dump());
                    unread.push_back(SaveFile::Named(name, "not a score: " + shown));
                }
            }
            std::ranges::sort(scores, std::greater());
        }
        if (!unread.empty() && _file.KeepCopy(unread)) WriteBoards();
    }

    SaveFile _file{"leaderboards.json"};
    Boards _boards;
    Ref<ScoreBoard> _overlay;
    bool _isInitialized = false;
};

}  // namespace

GameServices& GameServices::current() { return InstalledOr<GameServices, LocalGameServices>(); }

}  // namespace kits

}  // namespace engine
