// The classes and operations that content can name. Heavy to compile: for the files that register types.
#pragma once

#include <tuple>
#include <typeindex>

#include "platform/content/CallList.h"
#include "platform/content/FieldKinds.h"
#include "platform/core/PerRun.h"

namespace engine {

struct TypeInfo {
    std::string name;
    std::unique_ptr<Object> (*create)();
    // Of an instance of the class.
    const FieldList& (*fields)(const Object& instance);
};

struct OperationInfo {
    bool (*accepts)(Object& target);
    std::function<std::shared_ptr<BoundCall>()> create;
    bool takesArgument;
};

namespace detail {
// The class's name as the compiler spells it, such as "older::Model"; an alias gives the class that it stands for.
template <class T>
consteval std::string_view SpelledName() {
    const std::string_view function = __PRETTY_FUNCTION__;
    const std::size_t begin = function.find("T = ") + 4;
    return function.substr(begin, function.find_first_of(";]", begin) - begin);
}
}  // namespace detail

// The name by which content knows a class: its own, without the namespaces around it ("Model" for "older::Model"),
// so that a class can move between namespaces and keep its name. A folder may set a prefix before its classes' names.
template <class T>
[[nodiscard]] std::string ContentName() {
    const std::string_view spelled = detail::SpelledName<T>();
    const std::size_t scope = spelled.rfind("::");
    return std::string(scope == std::string_view::npos ? spelled : spelled.substr(scope + 2));
}

class TypeRegistry {
public:
    static TypeRegistry& current() { return PerRun<TypeRegistry>(); }

    // While it lasts, the classes added are known to content after this prefix and a dot ("legacy.Model"): the names
    // of a folder are said where the folder registers its types, not by the namespace its classes stand in.
    class Prefix {
    public:
        Prefix(TypeRegistry& types, std::string_view prefix) : _types(types), _outer(std::move(types._prefix)) {
            _types._prefix = std::string(prefix) + ".";
        }
        ~Prefix() { _types._prefix = std::move(_outer); }
        Prefix(const Prefix&) = delete;
        Prefix& operator=(const Prefix&) = delete;

    private:
        TypeRegistry& _types;
        std::string _outer;
    };

    // A behaviour, an asset or a record that content tags with its type, by its ContentName after the prefix in force.
    // A name can be given only once.
    template <std::derived_from<Object> T>
    void Add() {
        static_assert(detail::SpelledName<T>().find('<') == std::string_view::npos,
                      "An alias has no name of its own: declare `struct Name : Template<...> {};` instead");
        Add<T>(_prefix + ContentName<T>());
    }
    // Under another name than its own, whatever the prefix.
    template <std::derived_from<Object> T>
    void Add(std::string_view name) {
        Add(typeid(T),
            {std::string(name), [] { return std::unique_ptr<Object>(new T()); },
             [](const Object& instance) -> const FieldList& { return FieldListOf(static_cast<const T&>(instance)); }});
    }

    // Lets call lists invoke a member function, of at most one argument, on T and on all that derives from it.
    template <class T, class Result, class... Argument>
    void Operation(std::string_view name, Result (T::*member)(Argument...)) {
        AddOperation<T, std::decay_t<Argument>...>(name, member);
    }
    template <class T, class Result, class... Argument>
    void Operation(std::string_view name, Result (T::*member)(Argument...) const) {
        AddOperation<T, std::decay_t<Argument>...>(name, member);
    }

    [[nodiscard]] const TypeInfo* Find(std::string_view name) const;
    [[nodiscard]] const TypeInfo* Find(const Object& instance) const;
    // An error when the class is not registered.
    [[nodiscard]] const TypeInfo& Get(const Object& instance) const;
    [[nodiscard]] const OperationInfo* FindOperation(Object& target, std::string_view name) const;
    [[nodiscard]] std::vector<std::string> Names() const;

private:
    template <class T, class Member, class... Argument>
    struct MemberCall : BoundCall {
        explicit MemberCall(Member member) : member(member) {}

        void Invoke() const override {
            std::apply([this](const Argument&... values) { (void)((*target).*member)(values...); }, arguments);
        }
        void Bind(Object& found, [[maybe_unused]] const FieldReader* argument) override {
            target = dynamic_cast<T*>(&found);
            (LoadField(std::get<Argument>(arguments), *argument), ...);
        }
        std::shared_ptr<BoundCall> Copy(const Twins& twins) const override {
            auto copy = std::make_shared<MemberCall>(member);
            CopyField(copy->target, target, twins);
            (CopyField(std::get<Argument>(copy->arguments), std::get<Argument>(arguments), twins), ...);
            return copy;
        }

        Member member;
        Ref<T> target;
        std::tuple<Argument...> arguments;
    };

    template <class T, class... Argument, class Member>
    void AddOperation(std::string_view name, Member member) {
        static_assert(sizeof...(Argument) <= 1);
        _operations.emplace(
            name, OperationInfo{[](Object& target) { return dynamic_cast<T*>(&target) != nullptr; },
                                [member]() -> std::shared_ptr<BoundCall> {
                                    return std::shared_ptr<BoundCall>(new MemberCall<T, Member, Argument...>(member));
                                },
                                sizeof...(Argument) == 1});
    }

    void Add(const std::type_info& type, TypeInfo info);

    std::string _prefix;
    std::map<std::string, TypeInfo, std::less<>> _byName;
    std::unordered_map<std::type_index, const TypeInfo*> _byType;
    std::multimap<std::string, OperationInfo, std::less<>> _operations;
};

// A field of a live object, found by name.
struct FieldAddress {
    void* address = nullptr;
    const std::type_info* type = nullptr;

    explicit operator bool() const { return address != nullptr; }
    // Null when the field is of another type.
    template <class T>
    [[nodiscard]] T* As() const {
        return address && *type == typeid(T) ? static_cast<T*>(address) : nullptr;
    }
};

[[nodiscard]] FieldAddress FindField(Object& object, std::string_view name);

}  // namespace engine
