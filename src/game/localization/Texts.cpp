// Every text of the interface. To add one, add a row with its three languages; "{0}" stands for a number.
#include "game/localization/Texts.h"

#include "game/localization/LangIds.h"
#include "platform/core/PerRun.h"
#include "platform/kits/BuildSettings.h"
#include "platform/kits/Web.h"
#include "platform/scene/Engine.h"

namespace {

// Rows are filled by position and all four fields are strings, so two languages in the wrong order
// still compile. Keep to key, English, Russian, Chinese.
struct TextRow {
    std::string key, eng, ru, zh;
};

// Repeats the text in all three languages, so that a lookup finds the key whichever language is
// chosen.
TextRow InEnglishOnly(const std::string& key, const std::string& text) { return {key, text, text, text}; }

// The address that the settings name, or else that of the page shipped with the game.
std::string PageAddress(std::string_view setting, const std::string& shippedPage) {
    // Asks the current Engine, so Rows, and with it All and Ids, needs an engine to exist. Don't
    // call them while static objects are being set up.
    const std::string address = Engine::current().options().Setting(setting);
    return address.empty() ? kits::ShippedPageAddress(shippedPage) : address;
}

// Russian nouns change with the number before them, so its texts put a count last or make it an ordinal.
std::vector<TextRow> Rows() {
    using namespace LangIds;
    // The whole table is built anew at each call, and its order is the order of Ids. Should a key
    // stand in two rows, the dictionaries keep the later one while Ids lists it twice. Rows that
    // look alike in one language may differ in another: Level_N and Equip_Level_N are both "Level
    // {0}" in English, but "第 {0} 关" and "{0} 级" in Chinese. One and many have separate keys for
    // the same reason: 1 boss gives "Победи 1 босса", 5 give "Победи боссов: 5".
    return {
        {Title_01, "Arvend", "Арвенд", "阿尔文德"},
        {Level_N, "Level {0}", "Уровень {0}", "第 {0} 关"},
        {Tap_to_Play, "Tap to Play", "Нажми, чтобы играть", "点击开始"},
        {Power, "Power", "Сила", "战力"},
        {Finish_N_Levels, "Complete {0} levels to unlock", "Откроется после уровня {0}", "通过 {0} 关后解锁"},
        {Missions, "Missions", "Задания", "任务"},
        {Finish_Level_N, "Complete Level {0}", "Пройди уровень {0}", "通过第 {0} 关"},
        {Kill_1_Boss, "Kill {0} Boss", "Победи {0} босса", "击败 {0} 个首领"},
        {Kill_N_Bosses, "Kill {0} Bosses", "Победи боссов: {0}", "击败 {0} 个首领"},
        {Kill_1_Mega_Boss, "Kill {0} Mega Boss", "Победи {0} мегабосса", "击败 {0} 个超级首领"},
        {Kill_N_Mega_Bosses, "Kill {0} Mega Bosses", "Победи мегабоссов: {0}", "击败 {0} 个超级首领"},
        {Buy_Arm_Equipment_Level_N, "Buy Level {0} Arm Equipment", "Купи наручи {0}-го уровня", "购买 {0} 级护臂"},
        {Buy_Shoulder_Equipment_Level_N, "Buy Level {0} Shoulder Equipment", "Купи наплечники {0}-го уровня",
         "购买 {0} 级护肩"},
        {Buy_Leg_Equipment_Level_N, "Buy Level {0} Leg Equipment", "Купи поножи {0}-го уровня", "购买 {0} 级护腿"},
        {Title_Trophies, "Trophies", "Трофеи", "战利品"},
        {Fold, "Combine", "Собрать", "合成"},
        {Victory, "Victory!", "Победа!", "胜利！"},
        {Continue, "Continue", "Продолжить", "继续"},
        {Free, "Free", "Бесплатно", "免费"},
        {Trophy_Alexander_Head, "Alexander's Head", "Голова Александра", "亚历山大头像"},
        {Trophy_Desc_Alexander_Head, "Not the great one. This Alexander was only fairly good.",
         "Не того, что Великий. Этот был просто неплох.", "不是那位大帝。这位亚历山大只是还不错。"},
        {Trophy_Ancient_Vase, "Ancient Vase", "Древняя ваза", "古老的花瓶"},
        {Trophy_Desc_Ancient_Vase, "It lasted three thousand years, and then it met your hammer.",
         "Простояла три тысячи лет, пока не встретила твой молот.", "它完好地度过了三千年，直到遇见你的锤子。"},
        {Trophy_Lady_Statue, "Statue of a Lady", "Статуя дамы", "贵妇雕像"},
        {Trophy_Desc_Lady_Statue, "She is still waiting for the sculptor to say she may move.",
         "Всё ещё ждёт, когда скульптор разрешит пошевелиться.", "她还在等雕刻家说“可以动了”。"},
        {Trophy_Pale_Mask, "Pale Mask", "Бледная маска", "苍白面具"},
        {Trophy_Desc_Pale_Mask, "It was rosy until it looked down.", "Была румяной, пока не посмотрела вниз.",
         "往下看之前，它的脸色还很红润。"},
        {Trophy_Leader_from_Future, "Leader from the Future", "Вождь из будущего", "来自未来的领袖"},
        {Trophy_Desc_Leader_from_Future, "A robot who will rule nine planets. The bust arrived early.",
         "Робот, который будет править девятью планетами. Бюст доставили заранее.",
         "一位将统治九颗行星的机器人。他的半身像提前送到了。"},
        {Trophy_Golden_Bull, "Golden Bull", "Золотой бык", "金牛"},
        {Trophy_Desc_Golden_Bull, "It doesn't seem to be made of gold.", "Кажется, он вовсе не из золота.",
         "它看起来不像是金子做的。"},
        {Trophy_Another_Ancient_Vase, "Another Ancient Vase", "Ещё одна древняя ваза", "又一个古老的花瓶"},
        {Trophy_Desc_Another_Ancient_Vase, "The ancients must have had a lot of flowers.",
         "Похоже, у древних было очень много цветов.", "古人的花一定很多。"},
        {Trophy_Aphrodite, "Aphrodite", "Афродита", "阿佛洛狄忒"},
        {Trophy_Desc_Aphrodite, "The goddess of beauty. The cracks hardly show.",
         "Богиня красоты. Трещин почти не видно.", "美之女神。裂缝几乎看不出来。"},
        {Trophy_Apollo_Ride, "Apollo's Ride", "Колесница Аполлона", "阿波罗的战车"},
        {Trophy_Desc_Apollo_Ride, "One careful owner. Driven once a day, east to west.",
         "Один владелец. Выезжала раз в день, с востока на запад.", "一手好车，每天只从东往西开一趟。"},
        {Tut_Aim_Green, "Aim for the green center", "Целься в зелёный центр", "瞄准绿色中心"},
        {Tap_to_Revive, "Tap to Revive", "Нажми, чтобы возродиться", "点击复活"},
        {No_Thanks, "No, thanks", "Нет, спасибо", "不用了，谢谢"},
        {Equip_Upgrade, "Upgrade your equipment to become stronger", "Улучшай снаряжение, чтобы стать сильнее",
         "升级装备，变得更强"},
        {Get_More_Coins, "Get More Coins", "Получи больше монет", "获取更多金币"},
        {Claim, "Claim", "Забрать", "领取"},

        // Only content names these.
        {"#Shop", "Shop", "Магазин", "商店"},
        {"#Shop_Unlock_Random", "Unlock a random helmet", "Открой случайный шлем", "随机解锁一顶头盔"},
        {"#Shop_All_Unlocked", "All of these are yours!", "Все эти шлемы твои!", "本页头盔已集齐！"},
        {"#Shop_Random_Helmet", "Random helmet", "Случайный шлем", "随机头盔"},
        {Equip_Level_N, "Level {0}", "Уровень {0}", "{0} 级"},
        {"#Equip_Max", "Max!", "Максимум!", "已满级！"},
        {"#Missions_All_Done", "All missions complete!", "Все задания выполнены!", "任务全部完成！"},
        {"#Fortune_Wheel", "Fortune Wheel", "Колесо удачи", "幸运转盘"},
        {"#Spin", "Spin", "Крутить", "转一转"},
        {"#Ad_Failed", "Ad Failed", "Не удалось показать рекламу", "广告播放失败"},
        {"#Ok", "Ok", "Хорошо", "好的"},
        {"#Wheel", "Wheel", "Колесо", "转盘"},
        {"#Leaders", "Leaders", "Рекорды", "排行榜"},
        {"#Settings", "Settings", "Настройки", "设置"},
        {"#Music", "Music", "Музыка", "音乐"},
        {"#Sound", "Sound", "Звук", "音效"},
        {"#Vibration", "Vibration", "Вибрация", "振动"},
        {"#Language", "Language", "Язык", "语言"},
        {"#Skip", "Skip", "Пропуск", "跳过"},
        {"#Perfect", "Perfect!", "Идеально!", "完美！"},
        {"#Miss", "Miss!", "Мимо!", "没打中！"},

        // The consent window is worded in English alone, as are the pages that it links to.
        InEnglishOnly(GDPR_Title, "Arvend GDPR"),
        InEnglishOnly(GDPR_Text01,
                      "By using Arvend you agree to the Terms of Use and the Privacy Policy, and you consent to the "
                      "processing of your personal data under the Privacy Policy, including its transfer to "
                      "advertising partners for interest-based advertisements."),
        InEnglishOnly(GDPR_Text02,
                      "By accepting you are confirming that you are over the age of 16. You can withdraw your consent "
                      "at any time from within Settings in the Game."),
        InEnglishOnly(GDPR_Accept, "I Accept"),
        InEnglishOnly(GDPR_PrivacyPolicy, "Privacy Policy"),
        InEnglishOnly(GDPR_PrivacyPolicy_Link, PageAddress(BuildSettings::kPrivacyPolicyUrl, "privacy.html")),
        InEnglishOnly(GDPR_TermsOfUse, "Terms of Use"),
        InEnglishOnly(GDPR_TermsOfUse_Link, PageAddress(BuildSettings::kTermsOfUseUrl, "terms.html")),
    };
}

// Turns the rows around, from one row with all languages to one dictionary for each language. The
// work sits in a default constructor, so PerRun can be asked for the type with no arguments.
struct Dictionaries {
    Dictionaries() {
        // The vector from Rows is a temporary that lives until the loop ends, so row stays valid
        // throughout. The maps keep copies of the strings.
        for (const TextRow& row : Rows()) {
            // The index operator creates a language's dictionary at the first row and fills it
            // from then on, so all four hold the same keys. For Level_N, Key gets the key itself,
            // Eng "Level {0}", Ru "Уровень {0}" and Zh "第 {0} 关". A new language needs a field in
            // TextRow and a line here; without the line, All().at throws std::out_of_range for it.
            all[Lang::Key][row.key] = row.key;
            all[Lang::Eng][row.key] = row.eng;
            all[Lang::Ru][row.key] = row.ru;
            all[Lang::Zh][row.key] = row.zh;
        }
    }

    // The inner maps compare with std::less<>, so find accepts a string_view without building a
    // string first.
    std::map<Lang, LangDicts::Dictionary> all;
};

}  // namespace

// The reference points into the object that PerRun holds, so it is good only as long as that
// object is. Building on the first call also puts off reading the page addresses until then; a
// setting changed later does not reach the dictionaries.
const std::map<Lang, LangDicts::Dictionary>& LangDicts::All() { return PerRun<Dictionaries>().all; }

// Reads the rows and not a dictionary, because a map would return the keys sorted and not in table
// order. The keys written out as "#..." are included. Each call builds every text just to take its
// key, so keep the result when it is needed repeatedly.
std::vector<std::string> LangIds::Ids() {
    std::vector<std::string> keys;
    for (const TextRow& row : Rows()) keys.push_back(row.key);
    return keys;
}
