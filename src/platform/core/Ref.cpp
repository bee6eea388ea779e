/*
 * Gives each Object a slot in one global table, against which handles check their stamp. A handle
 * stays usable while its slot carries the stamp it was made with, so a destructor cuts off all
 * handles to its object by raising one number. Freed slots go to later objects.
 */
#include "platform/core/Ref.h"

#include <cxxabi.h>
#include <cctype>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/core/Error.h"

namespace engine {

namespace {

// Unset handles point at slot 0, whose stamp they never match.
constinit detail::ObjectSlot unsetSlot{nullptr, 2};

struct SlotTable {
    std::vector<detail::ObjectSlot> slots{unsetSlot};
    std::vector<uint32_t> vacant;
};

// Never freed, so that an object with static lifetime can still return its slot.
SlotTable& Table() {
    static SlotTable& table = *new SlotTable;
    return table;
}

}  // namespace

// Until the first Object is made this is a lone unset slot, so handles can be tested before the
// table exists.
constinit detail::ObjectSlot* detail::objectSlots = &unsetSlot;

Object::Object() {
    SlotTable& table = Table();
    if (table.vacant.empty()) {
        _slot = static_cast<uint32_t>(table.slots.size());
        table.slots.push_back({this, 2});
        // Growth may move the slots, so the pointer is taken again.
        detail::objectSlots = table.slots.data();
    } else {
        _slot = table.vacant.back();
        table.vacant.pop_back();
        table.slots[_slot].object = this;
    }
}

Object::~Object() {
    detail::ObjectSlot& slot = detail::objectSlots[_slot];
    // A live stamp of 2 and a marked one of 3 both become 4, which is even again for the next
    // owner.
    slot = {nullptr, (slot.stamp | 1u) + 1};
    Table().vacant.push_back(_slot);
}

std::string Object::Describe() const { return TypeName(typeid(*this)); }

bool Object::isDestroyed() const { return (detail::objectSlots[_slot].stamp & 1u) != 0; }

void Object::MarkDestroyed() { detail::objectSlots[_slot].stamp |= 1u; }

std::string TypeName(const std::type_info& type) {
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = readable ? readable : type.name();
    std::free(readable);
    // Messages name the engine's classes as the game writes them, without their namespace.
    static constexpr std::string_view kEngine = "engine::";
    // engine::Ref<engine::Object> becomes Ref<Object>, while myengine:: and game::engine:: stay
    // whole.
    for (size_t at = name.find(kEngine); at != std::string::npos; at = name.find(kEngine, at)) {
        const bool standsAlone = at == 0 || !(std::isalnum(static_cast<unsigned char>(name[at - 1])) ||
                                              name[at - 1] == '_' || name[at - 1] == ':');
        if (standsAlone) {
            name.erase(at, kEngine.size());
        } else {
            at += kEngine.size();
        }
    }
    return name;
}

void RefBase::Retarget(Object& twin) {
    // The distance from the Object base to the part pointed at is the same in a twin of the same
    // class. Use throws if the present target is gone.
    const std::ptrdiff_t offset = static_cast<char*>(Use()) - reinterpret_cast<char*>(object());
    *this = RefBase(&twin, reinterpret_cast<char*>(&twin) + offset);
}

void RefBase::ThrowUnusable() const {
    throw Error(_slot == 0 ? "An unset reference was used" : "A reference to a destroyed object was used");
}

}  // namespace engine
