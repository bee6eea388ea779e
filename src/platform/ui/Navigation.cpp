/*
 * Every event, node change and step back becomes a step in the Navigator's queue, which runs the
 * steps one at a time and only while all active graphs have started. A step calls Enter on the
 * controllers concerned, and Enter swaps the views. Escape comes in through the input phase and
 * goes either to a BackKeyCatcher or to the back edges. Controllers register on creation, so that
 * a graph that has yet to start already holds the queue back.
 */
#include "platform/ui/Navigation.h"

#include <fmt/core.h>
#include <deque>

#include "platform/core/PerRun.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Input.h"
#include "platform/scene/Roster.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace engine {

namespace ui {

// The one queue that all navigation goes through.
class Navigator {
public:
    static Navigator& current() { return PerRun<Navigator>(); }

    Navigator() {
        Engine::current().On(Phase::Input, [this] {
            RunQueue();  // What waited for a graph that went away without starting.
            if (Input::WasKeyPressed(Key::Escape)) OnBackKey();
        });
    }

    void Request(std::function<void()> step) {
        _queue.push_back(std::move(step));
        RunQueue();
    }

    void Add(GraphController& controller) {
        std::erase_if(_controllers, [](const Ref<GraphController>& known) { return !known; });
        _controllers.push_back(controller);
    }

    // The start node comes ahead of all that was asked for while the graph had not started.
    void Start(Ref<GraphController> controller) {
        // This has to be set before RunQueue, which does not run a step while an active controller
        // is not started.
        controller->_isStarted = true;
        // The step may have to wait for other graphs, so the controller can be gone by the time it
        // runs.
        _queue.push_front([controller] {
            if (controller) controller->Enter(controller->startNode);
        });
        RunQueue();
    }

    // Those that are created and switched on, even if they have not heard of it yet.
    std::vector<Ref<GraphController>> ActiveControllers() const {
        // A copy, so callers can go on looping over it when entering a node creates further
        // controllers.
        std::vector<Ref<GraphController>> active = _controllers;
        std::erase_if(active, [](const Ref<GraphController>& controller) {
            return !controller || !controller->enabled() || !controller->object().activeInHierarchy();
        });
        return active;
    }

    void Deliver(const std::string& event) {
        for (const Ref<GraphController>& controller : ActiveControllers()) {
            // The node is looked up once, so one event moves a graph along one edge at most, even
            // if the new node has an edge for the same event.
            const GraphNode* node = controller->node();
            if (node && node->edges.contains(event)) controller->Enter(node->edges.at(event));
        }
        // Listeners hear of the event after the graphs have moved. What they send in turn is
        // queued behind the steps that already wait.
        eventSent.RaiseGuarded(event);
    }

    static bool HasBackEdge(const Ref<GraphController>& controller) {
        return controller->node() && !controller->node()->back.empty();
    }

    void FollowBackEdges() {
        for (const Ref<GraphController>& controller : ActiveControllers()) {
            if (HasBackEdge(controller)) controller->Enter(controller->node()->back);
        }
    }

    Event<const std::string&> eventSent;
    bool isBackEnabled = true;

private:
    void RunQueue() {
        // A step that asks for another ends up here. It returns at once, and the loop further up
        // the stack runs the new step after the present one.
        if (std::exchange(_isBusy, true)) return;
        // Checked again before each step, because a step can switch on a graph that has not
        // started. The rest then waits until Start or the next input phase runs the queue.
        while (!_queue.empty() && std::ranges::all_of(ActiveControllers(), &GraphController::_isStarted)) {
            // Taken off the queue before it runs, as the step itself may add to either end.
            const std::function<void()> step = std::move(_queue.front());
            _queue.pop_front();
            // An exception that got past this point would leave _isBusy set, and no later step
            // would run.
            Guarded(nullptr, step);
        }
        _isBusy = false;
    }

    void OnBackKey() {
        const auto& catchers = Roster<BackKeyCatcher>::members();
        // Searched from the latest to join, passing over those that are not catching now. The key
        // reaches one catcher or the graph, never both.
        const auto catcher = std::find_if(catchers.rbegin(), catchers.rend(), std::mem_fn(&BackKeyCatcher::isCatching));
        catcher != catchers.rend() ? (*catcher)->onBack.Invoke() : Back::Execute();
    }

    std::vector<Ref<GraphController>> _controllers;
    std::deque<std::function<void()>> _queue;
    bool _isBusy = false;
};

void SendEvent(std::string name) {
    Navigator::current().Request([name = std::move(name)] { Navigator::current().Deliver(name); });
}

Event<const std::string&>& eventSent() { return Navigator::current().eventSent; }

Ref<GraphController> GraphController::Find(std::string_view name) {
    for (const Ref<GraphController>& controller : Navigator::current().ActiveControllers()) {
        // Of several controllers with the same name, the one created first is found.
        if (controller->controllerName == name) return controller;
    }
    return nullptr;
}

void GraphController::GoToNode(const std::string& name) {
    // Checked here as well as in Enter, so that the error reaches the caller and not the queue.
    RequireNode(name);
    Navigator::current().Request([self = Ref(this), name] {
        if (self) self->Enter(name);
    });
}

void GraphController::OnCreate() {
    Navigator::current().Add(*this);
    // All names are checked on creation, so a misspelt target shows up before anyone follows its
    // edge.
    RequireNode(startNode);
    for (const auto& [name, node] : nodes) {
        for (const auto& [event, target] : node.edges) RequireNode(target);
        if (!node.back.empty()) RequireNode(node.back);
    }
}

void GraphController::OnStart() { Navigator::current().Start(*this); }

void GraphController::RequireNode(const std::string& name) const {
    if (!nodes.contains(name)) throw Error(fmt::format("The graph \"{}\" has no node \"{}\"", controllerName, name));
}

// Null while _currentNode names no node. Deliver, HasBackEdge and Enter use that to recognise a
// graph that is not on any node yet.
const GraphNode* GraphController::node() const {
    const auto found = nodes.find(_currentNode);
    return found == nodes.end() ? nullptr : &found->second;
}

void GraphController::Enter(const std::string& name) {
    RequireNode(name);
    const GraphNode* previous = node();
    const std::vector<ViewId>& wanted = nodes.at(name).views;
    // Set after the previous node is looked up and before any view is touched, so code that the
    // views run already sees the new node.
    _currentNode = name;

    // Guarded one by one: a faulty call in one view must not leave the screen between two nodes.
    if (previous) {
        for (const ViewId& view : previous->views) {
            if (std::ranges::count(wanted, view) == 0) Guarded(this, [&] { HideView(view.category, view.name); });
        }
    }
    // From views A and B to B and C, A is hidden, and B and C are both asked to show. The first
    // node of a graph appears instantly, as there is nothing to change from.
    for (const ViewId& view : wanted) {
        Guarded(this, [&] { ShowView(view.category, view.name, /*instant=*/previous == nullptr); });
    }
}

void Back::SetEnabled(bool enabled) { Navigator::current().isBackEnabled = enabled; }

bool Back::isEnabled() { return Navigator::current().isBackEnabled; }

bool Back::CanExecute() {
    return isEnabled() && std::ranges::any_of(Navigator::current().ActiveControllers(), Navigator::HasBackEdge);
}

void Back::Execute() {
    // Whether going back is enabled counts at the time of asking; the edge is looked up when the
    // step runs. Two calls in a row thus go back two nodes, if both have a back edge.
    if (isEnabled()) Navigator::current().Request([] { Navigator::current().FollowBackEdges(); });
}

bool BackKeyCatcher::isCatching() const {
    const Ref<Raycaster> raycaster = object().Find<Raycaster>();
    if (!isActiveAndEnabled() || (raycaster && !raycaster->enabled())) return false;
    // A window on its way out is no longer the one on top, even while it can still be seen.
    for (const SceneObject* branch = &object(); branch; branch = branch->parent().get()) {
        const Ref<View> view = branch->Find<View>();
        if (view && !view->isShown()) return false;
    }
    return true;
}

void BackKeyCatcher::OnEnable() {
    Navigator::current();  // It listens for the key, and without a graph nothing else has made it.
    Roster<BackKeyCatcher>::Join(*this);
}

void BackKeyCatcher::OnDisable() { Roster<BackKeyCatcher>::Leave(*this); }

}  // namespace ui

}  // namespace engine
