// FIELDS lists, once, the members of a class that content sets. The list drives loading, copying and checking:
//
//     struct Spin : Behaviour {
//         Ref<SceneObject> _target;
//         float _degreesPerSecond = 90;
//         FIELDS(_target, _degreesPerSecond)
//     };
//
// A class without a list has its base's. A class that adds to its base's fields names the base:
// FIELDS(FieldsOf<Spin>(*this), _axis). FieldsOf(_member) spreads a record's fields among the class's own.
#pragma once

#define FIELDS(...)                                       \
    friend struct ::engine::FieldAccess;                  \
    template <class Visitor>                              \
    void VisitFields(Visitor& visitor) {                  \
        visitor(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    }

namespace engine {

template <class T>
struct SpreadFields {
    T& record;
};

template <class T>
SpreadFields<T> FieldsOf(T& record) {
    return {record};
}

// Reaches a field list wherever in the class it stands.
struct FieldAccess {
    template <class T, class Visitor>
    static auto Visit(T& record, Visitor& visitor) -> decltype(record.VisitFields(visitor)) {
        record.VisitFields(visitor);
    }
};

}  // namespace engine
