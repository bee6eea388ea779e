// The navigation graph, global interface events and the back button.
//
// Events and node changes take effect inside the call that asks for them. One that is asked for while another is being
// carried out, or while a graph has yet to start, waits its turn: they always apply in call order.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/ui/View.h"

namespace engine {

namespace ui {

// Moves each graph whose present node has an edge for the event, then tells the listeners.
void SendEvent(std::string name);
[[nodiscard]] Event<const std::string&>& eventSent();

struct ViewId {
    std::string category = "General";
    std::string name;
    FIELDS(category, name)

    bool operator==(const ViewId&) const = default;
};

struct GraphNode {
    std::vector<ViewId> views;
    std::map<std::string, std::string> edges;  // from an event to the node that it leads to
    std::string back;                          // where the back button leads; empty for nowhere
    FIELDS(views, edges, back)
};

// Walks a graph. A change of node hides the old node's views that the new one does not share and shows the new one's;
// all other views are left alone.
class GraphController : public Behaviour {
public:
    std::string controllerName;
    std::string startNode;
    std::map<std::string, GraphNode> nodes;
    FIELDS(controllerName, startNode, nodes)

    // Unset when no active controller has that name.
    [[nodiscard]] static Ref<GraphController> Find(std::string_view name);

    // Needs no edge. An error when there is no such node.
    void GoToNode(const std::string& name);
    // Empty until the graph has started.
    [[nodiscard]] const std::string& currentNode() const { return _currentNode; }

    // After the views, and ahead of all that may want to navigate.
    [[nodiscard]] int startOrder() const override { return View::kStartOrder + 1; }

private:
    friend class Navigator;

    void OnCreate() override;
    void OnStart() override;

    void RequireNode(const std::string& name) const;
    [[nodiscard]] const GraphNode* node() const;
    void Enter(const std::string& name);

    std::string _currentNode;
    bool _isStarted = false;
};

// Going back follows the present node's back edge. Escape does it too, unless a BackKeyCatcher is in the way.
namespace Back {

void SetEnabled(bool enabled);
[[nodiscard]] bool isEnabled();
// Enabled, and there is an edge to follow. Blocked input does not matter.
[[nodiscard]] bool CanExecute();
// Does nothing while disabled.
void Execute();

}  // namespace Back

// Takes Escape away from the graph, for overlays; of several, the one enabled last gets it. On an object with a
// Raycaster it catches only while that is enabled, so an input blocker blocks the key along with the presses. Inside a
// view that is hiding it catches nothing, as the view takes no presses.
class BackKeyCatcher : public Behaviour {
public:
    CallList onBack;
    FIELDS(onBack)

    [[nodiscard]] bool isCatching() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ui

}  // namespace engine
