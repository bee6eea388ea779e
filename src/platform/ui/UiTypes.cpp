#include "platform/PlatformTypes.h"
#include "platform/content/TypeRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/NavigationWiring.h"
#include "platform/ui/PagedScroll.h"
#include "platform/ui/Text.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& types) {
    using namespace ui;
    types.Add<Canvas>();
    types.Add<Raycaster>();
    types.Add<CanvasGroup>();
    types.Add<Mask>();
    types.Add<RectTransform>();

    types.Add<Image>();
    types.Add<IconSprite>();
    types.Add<CircleArc>();
    types.Add<Font>();
    types.Add<Text>();
    types.Add<Outline>();
    types.Add<SmoothOutline>();

    types.Add<Button>();
    types.Operation("Click", &Button::Click);
    types.Add<Toggle>();
    types.Operation("SetIsOn", &Toggle::SetIsOn);
    types.Add<Slider>();
    types.Operation("SetValue", &Slider::SetValue);
    types.Add<Dropdown>();
    types.Operation("Close", &Dropdown::Close);
    types.Add<InputField>();
    types.Add<PagedScroll>();

    types.Add<LayoutElement>();
    types.Add<LinearLayout>();
    types.Add<GridLayout>();

    types.Add<View>();
    types.Operation("Show", &View::ShowAnimated);
    types.Operation("Hide", &View::HideAnimated);
    types.Add<ViewPart>();
    types.Add<GraphController>();
    types.Operation("GoToNode", &GraphController::GoToNode);
    types.Add<EventButton>();
    types.Add<BackButton>();
    types.Add<EventListener>();
    types.Add<BackKeyCatcher>();
}

}  // namespace engine
