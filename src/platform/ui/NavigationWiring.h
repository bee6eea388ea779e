// The behaviours by which content sends and hears interface events, and goes back.
#pragma once

#include <string>

#include "platform/content/CallList.h"
#include "platform/scene/Behaviour.h"

namespace engine {

namespace ui {

// Makes the button on its object send an event.
class EventButton : public Behaviour {
public:
    std::string eventName;
    FIELDS(eventName)

private:
    void OnCreate() override;
};

// Makes the button on its object go back.
class BackButton : public Behaviour {
private:
    void OnCreate() override;
};

// Runs calls when an event is sent while it is active and enabled.
class EventListener : public Behaviour {
public:
    std::string eventName;
    CallList onEvent;
    FIELDS(eventName, onEvent)

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ui

}  // namespace engine
