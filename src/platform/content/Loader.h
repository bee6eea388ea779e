// Builds one content entry from its JSON: first every object and value, then the references between them.
// Internal to the content code.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/content/Asset.h"
#include "platform/content/FieldReader.h"
#include "platform/content/Library.h"

namespace engine {

class Behaviour;

class Loader {
public:
    explicit Loader(std::string entry) : _entry(std::move(entry)) {}

    [[nodiscard]] const std::string& entry() const { return _entry; }

    // `result` is set before references are followed, so that entries can refer to each other.
    void LoadEntry(const nlohmann::json& source, Ref<Object>& result);

    void Refer(const FieldReader& value, ReferenceTarget target);
    [[nodiscard]] static std::unique_ptr<Object> LoadRecord(const FieldReader& value);

private:
    struct Link {
        FieldReader value;
        ReferenceTarget target;
    };

    SceneObject& LoadObject(const FieldReader& value, SceneObject* parent);
    SceneObject& CopyTemplate(const FieldReader& path);
    void FillObject(SceneObject& object, const FieldReader& value);
    void ApplyChanges(SceneObject& object, const FieldReader& changes);
    Behaviour& AddBehaviour(std::unique_ptr<Object> made, const FieldReader& value, bool isInline);
    void FillBehaviour(Behaviour& behaviour, const FieldReader& value);
    Object& LoadInline(const FieldReader& value);
    Object& LoadAsset(std::unique_ptr<Object> made, const FieldReader& value);
    void ResolveLinks(SceneObject* root);

    std::string _entry;
    std::deque<Link> _links;
    std::vector<std::pair<Ref<Asset>, FieldReader>> _assets;  // Innermost first.
    InlineRecords _inlined;
};

}  // namespace engine
