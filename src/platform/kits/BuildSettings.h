// The names of the build settings, which are read with `Engine::current().options().Setting(name)`.
#pragma once

#include <array>
#include <string_view>

namespace engine {

namespace BuildSettings {

// Gives each build setting one constant to be read by, so that a misspelt name fails to compile
// and does not turn into a lookup of an unknown setting.
inline constexpr std::string_view kMetricsApiKey = "metrics_api_key";
inline constexpr std::string_view kAttributionDevKey = "attribution_dev_key";
inline constexpr std::string_view kStoreId = "store_id";
inline constexpr std::string_view kPackageName = "package_name";
inline constexpr std::string_view kAdKeyIphone = "ad_key_iphone";
inline constexpr std::string_view kAdKeyAndroid = "ad_key_android";
inline constexpr std::string_view kCountryLookupUrl = "country_lookup_url";
inline constexpr std::string_view kTermsOfUseUrl = "terms_of_use_url";
inline constexpr std::string_view kPrivacyPolicyUrl = "privacy_policy_url";

// A new constant must be added here by hand, as the compiler does not notice one left out. The
// array's length follows from the list.
inline constexpr std::array kAll = {
    kMetricsApiKey, kAttributionDevKey, kStoreId,       kPackageName,      kAdKeyIphone,
    kAdKeyAndroid,  kCountryLookupUrl,  kTermsOfUseUrl, kPrivacyPolicyUrl,
};

}  // namespace BuildSettings

}  // namespace engine
