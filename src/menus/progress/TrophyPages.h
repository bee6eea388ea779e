// The trophy screen: a page for each trophy, on which its parts gather until they can be combined.
#pragma once

#include <optional>
#include <vector>

#include "base/localization/LocalizedText.h"
#include "base/wiring/Commands.h"
#include "base/wiring/Entries.h"
#include "menus/progress/Showings.h"
#include "platform/animation/Timeline.h"
#include "platform/ui/PagedScroll.h"
#include "schema/Contexts.h"

class Ui_Trophies_ItemPart_MBeh : public Behaviour {
public:
    Ref<ui::Image> _icon;
    std::vector<Ref<SceneObject>> _collectedGObjs;
    std::vector<Ref<SceneObject>> _uncollectedGObjs;
    FIELDS(_icon, _collectedGObjs, _uncollectedGObjs)

    int Index = 0;  // Among the parts of all trophies.

    [[nodiscard]] Ref<ui::Image> Icon() const { return _icon; }
    [[nodiscard]] bool IsCollected() const { return _state == true; }
    void IsCollected(bool value);

private:
    std::optional<bool> _state;
};

class Ui_Trophies_Page_MBeh : public GameBehaviour {
public:
    Ref<TimelineDirector> _directorClaim;          // Has to end on the look of a claimed page.
    Ref<Ui_Trophies_ItemPart_MBeh> firstItemPart;  // The other slots are copies beside it.
    Ref<ui::Button> _buttonClaim;
    Ref<ui::Image> _icon;
    std::vector<Ref<SceneObject>> _claimedGObjs;
    std::vector<Ref<SceneObject>> _unclaimedGObjs;
    Ref<LocalizedTextUi> _title_Localize;
    Ref<LocalizedTextUi> _desc_Localize;
    FIELDS(_directorClaim, firstItemPart, _buttonClaim, _icon, _claimedGObjs, _unclaimedGObjs, _title_Localize,
           _desc_Localize)

    [[nodiscard]] Ref<Ui_Trophies_ItemPart_MBeh> FirstItemPart() const { return firstItemPart; }
    [[nodiscard]] Ref<ui::Image> Icon() const { return _icon; }
    [[nodiscard]] Ref<LocalizedTextUi> Title_Localize() const { return _title_Localize; }
    [[nodiscard]] Ref<LocalizedTextUi> Desc_Localize() const { return _desc_Localize; }
    [[nodiscard]] bool IsClaimed() const { return _state == true; }
    void IsClaimed(bool value);

    void ShowCanFold(bool value) { _buttonClaim->interactable = value; }
    void OnButtonClaim();

private:
    void OnStart() override;

    std::optional<bool> _state;
};

class Ui_Trophies_MBeh : public GameBehaviour {
public:
    Ref<SceneObject> _page0;  // The other pages are copies of it.
    Ref<ui::PagedScroll> _pagedScroll;
    FIELDS(_page0, _pagedScroll)

    void Init(Contexts& contexts);
    void RefreshPartsCollected(GameStateContext& gameState);

private:
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] Ui_Trophies_Page_MBeh& Page(int trophyI) const;
    void AddPartSlots(Ui_Trophies_Page_MBeh& page, const TrophyInfo& trophy, int firstPartI);

    bool _isInit = false;
    std::vector<Ref<Ui_Trophies_ItemPart_MBeh>> _itemParts;  // Of the trophies that were unclaimed at the start.
    Showings _enableDisable;
};

// Calls for attention when there is a new part to see, or a trophy to combine.
class Button_Trophies_MBeh : public GameBehaviour {
public:
    std::vector<Ref<SceneObject>> _hasFoldGObjs;
    CommandList _foldCommands;
    CommandList _notFoldCommands;
    FIELDS(_hasFoldGObjs, _foldCommands, _notFoldCommands)

private:
    void OnEnable() override;
};
