// Who is asked for consent: players in the listed countries, and those whose country is not known.
#pragma once

#include <string_view>

namespace GdprIds {

// The country code when the lookup's answer names none.
inline constexpr char country_error_na[] = "n/a";
// The country code when the lookup got no answer, and the reported reason for asking a player of unknown country.
inline constexpr char placement_no_internet[] = "no_internet";
// The reported reason for asking a player from a listed country.
inline constexpr char placement_country[] = "country";

inline constexpr std::string_view gdprCountryCodeList[] = {
    "at", "be", "bg", "hr", "cy", "cz", "dk", "ee", "fi", "fr", "de", "gr", "hu", "ie",
    "it", "lv", "lt", "lu", "mt", "nl", "pl", "pt", "ro", "sk", "si", "es", "se", "gb",
};

}  // namespace GdprIds
