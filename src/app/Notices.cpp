/*
 * Turns the log's alerts into notices on one card. In each late update ShowNotices takes the
 * alerts from the log and passes them to the card, whose queue keeps them in order of arrival. The
 * front of the queue is the notice on screen; Dismiss removes it, and Show then fills in the next
 * or hides the card.
 */
#include "app/Notices.h"

#include "base/localization/Localization.h"
#include "platform/core/Format.h"
#include "platform/core/PerRun.h"
#include "platform/kits/Overlay.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

namespace {

struct Wording {
    const char* title;
    const char* words;  // none says the line itself
};

Wording WordingOf(Log::Notice::Kind kind) {
    using Kind = Log::Notice::Kind;
    switch (kind) {
        case Kind::CannotWrite: return {"#Notice_Not_Saving", "#Notice_Cannot_Write"};
        case Kind::CannotRead: return {"#Notice_Not_Saving", "#Notice_Cannot_Read"};
        case Kind::InUse: return {"#Notice_Not_Saving", "#Notice_In_Use"};
        case Kind::CannotLock: return {"#Notice_Not_Saving", "#Notice_Cannot_Lock"};
        case Kind::NoFolder: return {"#Notice_Not_Saving", "#Notice_No_Folder"};
        case Kind::SetAside: return {"#Notice_Set_Aside", "#Notice_Damaged"};
        case Kind::PartlyRead: return {"#Notice_Partly_Read", "#Notice_Read_Rest"};
        case Kind::NoJournal: return {"#Notice_No_Journal", "#Notice_Cannot_Journal"};
        case Kind::Error: break;
    }
    // Reached by Error and by a kind without a case. The null words tell Show to print the log's
    // line instead.
    return {"#Notice_Error", nullptr};
}

// The older game has no language of its own, and speaks English.
Lang PlayersLang() {
    const Ref<ILocalizeService>& service = LocalizeService::Inst();
    const Lang lang = service ? service->LangCur() : Lang::Eng;
    return lang == Lang::Ru || lang == Lang::Zh ? lang : Lang::Eng;
}

// A longer path would take the words past the card, which would then shrink them all: its middle gives way to "…",
// and the whole of it is in the line on standard error.
constexpr size_t kLongestPath = 40;  // characters

// Cuts between characters, not bytes, so UTF-8 text stays whole. A path of 50 characters keeps the
// first 12 and, from index 50 - 27 = 23, the last 27; with the ellipsis that makes 40.
std::string Shortened(const std::string& path) {
    std::vector<size_t> characters;  // where each begins
    for (size_t i = 0; i < path.size(); ++i) {
        // In UTF-8 a byte of the form 10xxxxxx continues a character.
        if ((static_cast<unsigned char>(path[i]) & 0xC0) != 0x80) characters.push_back(i);
    }
    if (characters.size() <= kLongestPath) return path;
    constexpr size_t kHead = 12;
    constexpr size_t kTail = kLongestPath - kHead - 1;
    return path.substr(0, characters[kHead]) + "…" + path.substr(characters[characters.size() - kTail]);
}

struct Board {
    Ref<NoticeCard> card;
};

}  // namespace

void NoticeCard::Add(std::vector<Log::Notice> notices) {
    const bool wasShowing = !_waiting.empty();
    for (Log::Notice& notice : notices) _waiting.push_back(std::move(notice));
    // A notice already on screen stays, and the new ones wait behind it.
    if (!wasShowing) Show();
}

void NoticeCard::Dismiss() {
    if (!_waiting.empty()) _waiting.pop_front();
    Show();
}

void NoticeCard::LateUpdate() {
    // Compares the language after the fallback, so a switch between two languages that are both
    // shown in English redraws nothing.
    if (!_waiting.empty() && _shownIn != PlayersLang()) Show();
}

void NoticeCard::Show() {
    object().SetActive(!_waiting.empty());
    if (_waiting.empty()) return;
    const Log::Notice& notice = _waiting.front();
    _shownIn = PlayersLang();
    const Wording wording = WordingOf(notice.kind);
    title->text = LocalizeExtensions::Localize(wording.title, _shownIn);
    if (wording.words) {
        // For these two kinds the player is told the path the file was kept under, not its usual
        // one.
        const bool isAside = notice.kind == Log::Notice::Kind::SetAside || notice.kind == Log::Notice::Kind::PartlyRead;
        words->text = Format(LocalizeExtensions::Localize(wording.words, _shownIn),
                             Shortened(isAside ? notice.keptAs : notice.file));
        line->text = notice.reason;
    } else {
        words->text = notice.line;
        // Clears the reason left by the notice shown before.
        line->text.clear();
    }
}

void ShowNotices(Engine& engine) {
    engine.On(Phase::LateUpdate, [] {
        std::vector<Log::Notice> notices = Log::TakeNotices();
        if (notices.empty()) return;
        Ref<NoticeCard>& card = PerRun<Board>().card;
        if (!card) card = kits::MakeOverlay("interface/Notice")->Get<NoticeCard>();
        card->Add(std::move(notices));
    });
}
