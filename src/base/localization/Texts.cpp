/*
 * Builds the lookup tables behind Localize from the rows of LangDicts. Each row adds its key to
 * the dictionaries for Key, Eng, Ru and Zh; a text row supplies three translations, a page row one
 * address. Callers get the finished tables from All, read-only.
 */
#include "base/localization/Texts.h"

#include "base/localization/LangIds.h"
#include "platform/core/PerRun.h"
#include "platform/kits/Web.h"
#include "platform/scene/Engine.h"

namespace {

// The address that the settings name, or else that of the page shipped with the game.
std::string PageAddress(std::string_view setting, std::string_view shippedPage) {
    const std::string address = Engine::current().options().Setting(setting);
    return address.empty() ? kits::ShippedPageAddress(std::string(shippedPage)) : address;
}

struct Dictionaries {
    Dictionaries() {
        for (const LangDicts::Row& row : LangDicts::Rows()) {
            const std::string key(row.key);
            // Under Key each key is its own text, so that language displays the keys.
            all[Lang::Key][key] = key;
            if (row.page.empty()) {
                all[Lang::Eng][key] = row.eng;
                all[Lang::Ru][key] = row.ru;
                all[Lang::Zh][key] = row.zh;
            } else {
                // The setting is read while the tables are built; a later change does not reach
                // them.
                const std::string address = PageAddress(row.setting, row.page);
                for (const Lang lang : {Lang::Eng, Lang::Ru, Lang::Zh}) all[lang][key] = address;
            }
        }
    }

    std::map<Lang, LangDicts::Dictionary> all;
};

}  // namespace

const std::map<Lang, LangDicts::Dictionary>& LangDicts::All() { return PerRun<Dictionaries>().all; }

std::vector<std::string> LangIds::Ids() {
    std::vector<std::string> keys;
    for (const LangDicts::Row& row : LangDicts::Rows()) keys.emplace_back(row.key);
    return keys;
}
