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

void RegisterUiTypes(TypeRegistry& types) {
    using namespace ui;
    types.Add<Canvas>("Canvas");
    types.Add<Raycaster>("Raycaster");
    types.Add<CanvasGroup>("CanvasGroup");
    types.Add<Mask>("Mask");
    types.Add<RectTransform>("RectTransform");

    types.Add<Image>("Image");
    types.Add<IconSprite>("IconSprite");
    types.Add<CircleArc>("CircleArc");
    types.Add<Font>("Font");
    types.Add<Text>("Text");
    types.Add<Outline>("Outline");
    types.Add<SmoothOutline>("SmoothOutline");

    types.Add<Button>("Button");
    types.Operation("Click", &Button::Click);
    types.Add<Toggle>("Toggle");
    types.Operation("SetIsOn", &Toggle::SetIsOn);
    types.Add<Slider>("Slider");
    types.Operation("SetValue", &Slider::SetValue);
    types.Add<Dropdown>("Dropdown");
    types.Operation("Close", &Dropdown::Close);
    types.Add<InputField>("InputField");
    types.Add<PagedScroll>("PagedScroll");

    types.Add<LayoutElement>("LayoutElement");
    types.Add<LinearLayout>("LinearLayout");
    types.Add<GridLayout>("GridLayout");

    types.Add<View>("View");
    types.Operation("Show", &View::ShowAnimated);
    types.Operation("Hide", &View::HideAnimated);
    types.Add<ViewPart>("ViewPart");
    types.Add<GraphController>("GraphController");
    types.Operation("GoToNode", &GraphController::GoToNode);
    types.Add<EventButton>("EventButton");
    types.Add<BackButton>("BackButton");
    types.Add<EventListener>("EventListener");
    types.Add<BackKeyCatcher>("BackKeyCatcher");
}
