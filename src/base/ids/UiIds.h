// The names of scenes, interface nodes, interface events and advertisement placements.
#pragma once

#include <string_view>

namespace SceneIds {
// Not in Ids below, nor are Intro and Dev_Test. A scene can therefore be valid and still get -1
// from IndexOfId.
inline constexpr char Manager[] = "Manager";
inline constexpr char Singletons[] = "Singletons";
inline constexpr char Intro[] = "Intro";
inline constexpr char Dev_Test[] = "Dev_Test";
// From here to CharPreview the constant and its text differ: Options is "OptionsWindow" and Game
// is "GameScene". The text is the scene's name, so write the constant and don't retype its name as
// a string.
inline constexpr char Options[] = "OptionsWindow";
inline constexpr char Quit[] = "QuitWindow";
inline constexpr char Shop[] = "ShopWindow";
// The text is "RestartWindow", and RestartPanel further down is another scene. The shared first
// word makes them easy to confuse.
inline constexpr char RestartGame[] = "RestartWindow";
inline constexpr char IngameUi[] = "IngameWindow";
inline constexpr char CharSelect[] = "CharSelectScene";
inline constexpr char Continue[] = "ContinueWindow";
inline constexpr char Game[] = "GameScene";
inline constexpr char CharPreview[] = "CharPreviewScene";
inline constexpr char StartWindow[] = "StartWindow";
inline constexpr char WinUi[] = "WinUi";
inline constexpr char WinRoundUi[] = "WinRoundUi";
inline constexpr char ReviveUi[] = "ReviveUi";
inline constexpr char ScorePanel[] = "ScorePanel";
inline constexpr char TitlePanel[] = "TitlePanel";
inline constexpr char RestartPanel[] = "RestartPanel";
inline constexpr char StartLevelPanel[] = "StartLevelPanel";
inline constexpr char LevelEditorWindow[] = "LevelEditorWindow";
inline constexpr char StartScene[] = "StartScene";
inline constexpr char StartSceneBranches[] = "StartSceneBranches";
inline constexpr char CoinsDisplayPanel[] = "CoinsDisplayPanel";
inline constexpr char BgScene[] = "BgScene";
// BgScene is the start of this text, as Tutorial is of Tutorial_Boss. Looking scenes up by prefix
// would return the wrong one of a pair.
inline constexpr char BgScene_Boss[] = "BgScene_Boss";
inline constexpr char Tutorial[] = "Tutorial";
inline constexpr char Tutorial_Boss[] = "Tutorial_Boss";

// Begins with a real scene and not with a placeholder: index 0 is Options, so a zeroed index
// selects a scene. The order is not that of the declarations. Singletons, the second constant, is
// at 21 here.
inline constexpr std::string_view Ids[] = {Options,
                                           Quit,
                                           Shop,
                                           RestartGame,
                                           IngameUi,
                                           CharSelect,
                                           Continue,
                                           StartWindow,
                                           WinUi,
                                           WinRoundUi,
                                           ReviveUi,
                                           TitlePanel,
                                           RestartPanel,
                                           StartLevelPanel,
                                           LevelEditorWindow,
                                           StartScene,
                                           StartSceneBranches,
                                           ScorePanel,
                                           CoinsDisplayPanel,
                                           BgScene,
                                           BgScene_Boss,
                                           Singletons,
                                           Game,
                                           CharPreview,
                                           Tutorial,
                                           Tutorial_Boss};
}  // namespace SceneIds

// The category of all views, the navigation graph and its nodes.
namespace UiNodeIds {
// A category and not a node, though it shares a type and a list with the nodes. Its text is
// "General", without the prefix.
inline constexpr char Cat_General[] = "General";
inline constexpr char Graph[] = "UiNodesGraph";
// The word "Empty" itself, so a node name of zero length is not equal to it.
inline constexpr char Empty[] = "Empty";
inline constexpr char Fade[] = "Fade";
inline constexpr char Game[] = "Game";
inline constexpr char Restart[] = "Restart";
inline constexpr char Revive[] = "Revive";
inline constexpr char Tutorial[] = "Tutorial";
inline constexpr char Main[] = "Main";
inline constexpr char FortuneWheel[] = "FortuneWheel";
inline constexpr char Modal[] = "Modal";
inline constexpr char Shop[] = "Shop";
inline constexpr char Victory[] = "Victory";
inline constexpr char Gdpr[] = "Gdpr";

// Mixes the category, the graph and the nodes, so finding a text here doesn't prove that it names
// a node. Gdpr is not offered, and ContainsId is false for it.
inline constexpr std::string_view Ids[] = {Cat_General, Empty, Fade,         Graph, Game, Restart, Revive,
                                           Tutorial,    Main,  FortuneWheel, Modal, Shop, Victory};
}  // namespace UiNodeIds

// Events that the whole interface hears.
namespace EventIds {
// The events have no list of choices, so IndexOfId and ContainsId have nothing to search for them.
inline constexpr char Game_Start[] = "Game_Start";
inline constexpr char Intro_Player_Landing[] = "Intro_Player_Landing";
inline constexpr char Main_Show[] = "Main_Show";
// The shop has an event for each direction. Main_Show, Tutorial_Show, Victory_Show and
// CoinsForAd_Show have no matching hide event in this table.
inline constexpr char Shop_Show[] = "Shop_Show";
inline constexpr char Shop_Hide[] = "Shop_Hide";
inline constexpr char Scenes_Reloaded[] = "Scenes_Reloaded";
inline constexpr char Tutorial_Show[] = "Tutorial_Show";
inline constexpr char Victory_Show[] = "Victory_Show";
inline constexpr char CoinsForAd_Show[] = "CoinsForAd_Show";
}  // namespace EventIds

// Layer names from before the navigation graph.
namespace LayerIds {
inline constexpr char StringEmpty[] = "";
inline constexpr char Main[] = "Main";
inline constexpr char Options[] = "Options";
// The layer is "CharSelect" but the scene is "CharSelectScene", so the constants of the same name
// in the two tables are not interchangeable.
inline constexpr char CharSelect[] = "CharSelect";
inline constexpr char Game[] = "Game";
inline constexpr char Win[] = "Win";
inline constexpr char WinRound[] = "WinRound";
inline constexpr char Revive[] = "Revive";
inline constexpr char LevelEditor[] = "LevelEditor";
inline constexpr char Restart[] = "Restart";
inline constexpr char Shop[] = "Shop";
inline constexpr char Quit[] = "Quit";
// Shorter than the navigation node, which is "Tutorial". Main, Game, Revive, Restart and Shop,
// however, read the same in both tables.
inline constexpr char Tut[] = "Tut";
inline constexpr char Tut_Boss[] = "Tut_Boss";

// Called Layers and not Ids, unlike the lists of the other tables. It is complete and in the order
// of declaration, from StringEmpty at 0 to Tut_Boss at 13.
inline constexpr std::string_view Layers[] = {StringEmpty, Main,        Options, CharSelect, Game, Win, WinRound,
                                              Revive,      LevelEditor, Restart, Shop,       Quit, Tut, Tut_Boss};
}  // namespace LayerIds

// The placements of rewarded advertisements.
namespace RewardIds {
// These texts mix capitals and small letters, as in Skip and add_coins. Comparison through
// string_view is exact, so the case has to be kept on both sides.
inline constexpr char Skip[] = "Skip";
inline constexpr char Revive[] = "Revive";
inline constexpr char x2_coins[] = "x2_coins";
inline constexpr char add_coins[] = "add_coins";
inline constexpr char free_upgrade[] = "free_upgrade";
inline constexpr char open_skin[] = "open_skin";
// Also the text of a navigation node. Here it names the advertisement's placement, and renaming
// the node must not change it.
inline constexpr char FortuneWheel[] = "FortuneWheel";
}  // namespace RewardIds
