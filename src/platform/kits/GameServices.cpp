#include "platform/kits/GameServices.h"

#include <fmt/core.h>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/kits/Kit.h"
#include "platform/kits/Overlay.h"
#include "platform/kits/ScoreBoard.h"
#include "platform/storage/Files.h"
#include "platform/time/Dispatcher.h"

namespace engine {

namespace kits {
namespace {

constexpr size_t kScoresKept = 5;

// The scores of each board, best first.
using Boards = std::map<std::string, std::vector<int>>;

Boards ReadBoards(const std::string& path) {
    const std::optional<std::string> text = path.empty() ? std::nullopt : Files::ReadSave(path);
    if (!text) return {};
    try {
        Boards boards = nlohmann::json::parse(*text);
        for (auto& [name, scores] : boards) std::ranges::sort(scores, std::greater());
        return boards;
    } catch (const nlohmann::json::exception&) {
        const std::string aside = Files::MoveAside(path);
        Log::Alert(fmt::format("The best scores cannot be read; the file is kept as {}", aside),
                   {.kind = Log::Notice::Kind::SetAside,
                    .file = std::filesystem::path(path).filename().string(),
                    .keptAs = std::filesystem::path(aside).filename().string()});
        return {};
    }
}

class LocalGameServices : public GameServices {
public:
    LocalGameServices() {
        // A file that could not be read must not be written over.
        if (!Guarded(nullptr, [this] { _boards = ReadBoards(_path); })) _path.clear();
    }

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
        // Guarded, because the caller is in the middle of ending an attempt.
        if (!_path.empty()) Guarded(this, [this] { Files::WriteAtomically(_path, nlohmann::json(_boards).dump(2)); });
    }

private:
    std::string _path = Files::DataPath("leaderboards.json");
    Boards _boards;
    Ref<ScoreBoard> _overlay;
    bool _isInitialized = false;
};

}  // namespace

GameServices& GameServices::current() { return InstalledOr<GameServices, LocalGameServices>(); }

}  // namespace kits

}  // namespace engine
