/*
 * Connects buttons and content calls to the navigation functions.
 */
#include "platform/ui/NavigationWiring.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Navigation.h"

namespace engine {

namespace ui {

void EventButton::OnCreate() {
    // The name is read at the click, so a later change of eventName counts.
    object().Get<Button>()->onClick.Add(this, [this] { SendEvent(eventName); });
}

void BackButton::OnCreate() { object().Get<Button>()->onClick.Add(this, Back::Execute); }

void EventListener::OnEnable() {
    // Registered under this, which is how OnDisable finds it again.
    eventSent().Add(this, [this](const std::string& name) {
        if (name == eventName) onEvent.Invoke();
    });
}

void EventListener::OnDisable() { eventSent().Remove(this); }

}  // namespace ui

}  // namespace engine
