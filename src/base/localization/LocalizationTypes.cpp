/*
 * Adds the font table, the language service, the localised text and the number formatter to the
 * given type registry.
 */
#include "base/GameTypes.h"
#include "base/localization/LocalizedText.h"
#include "platform/content/TypeRegistry.h"
#include "platform/ui/Text.h"

void RegisterLocalizationTypes(TypeRegistry& types) {
    types.Add<LangToFont_SObj>();
    types.Add<LocalizeService>();
    types.Add<LocalizedTextUi>();
    types.Add<StringFormat_Int32_MBeh>();
}
