// Scene objects that other views can be placed under, found by a key.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/config/KeyValueRows.h"
#include "base/wiring/Entries.h"
#include "base/wiring/Providers.h"
#include "platform/scene/SceneObject.h"
#include "schema/Contexts.h"

// Makes each of its objects the view of an entity with that ViewParentKey. A second one destroys its own object.
class ViewParents : public GameBehaviour {
public:
    ViewParentDict _viewParentEntries;
    FIELDS(_viewParentEntries)

    [[nodiscard]] static Ref<ViewParents> Instance();
    // An unknown key is an error.
    [[nodiscard]] Ref<SceneObject> Get(const std::string& key);

private:
    void OnCreate() override;
};

struct ViewParentProvider : Object, ISceneObjectProvider {
    Ref<IStringProvider> _keyProvider;
    FIELDS(_keyProvider)

    Ref<SceneObject> Get() override { return ViewParents::Instance()->Get(_keyProvider->Get().value_or("")); }
};

class ViewParentService : public Object, public IViewParentService {
public:
    explicit ViewParentService(Contexts& contexts) : _contexts(contexts) {}

    // An unknown key is logged, and gives an unset handle.
    Ref<SceneObject> Get(const std::string& viewParentKey) override;
    void Set(const std::string& viewKey, Ref<SceneObject> gameObj) override { _views[viewKey] = gameObj; }

private:
    Contexts& _contexts;
    std::map<std::string, Ref<SceneObject>> _views;
};

// Enters its object with the view-parent service, if the game has one.
class ViewKey_Set_MBeh : public GameBehaviour {
public:
    enum class Moment { OnCreate, OnEnable };

    std::string _viewKey;
    Moment _call = Moment::OnCreate;
    FIELDS(_viewKey, _call)

private:
    void OnCreate() override { RegisterAt(RunningGame(), Moment::OnCreate); }
    void OnEnable() override { RegisterAt(RunningGame(), Moment::OnEnable); }
    void RegisterAt(Contexts& contexts, Moment now);
};
