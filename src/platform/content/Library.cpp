#include "platform/content/Library.h"

#include <bit>

namespace {

using Json = nlohmann::json;

uint64_t Mix(uint64_t hash, uint64_t value) {
    // The finaliser of splitmix64, so that neighbouring values spread over the table.
    hash ^= value + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2);
    hash ^= hash >> 30;
    hash *= 0xbf58476d1ce4e5b9;
    hash ^= hash >> 27;
    hash *= 0x94d049bb133111eb;
    return hash ^ (hash >> 31);
}

uint64_t HashOf(const Json& value, uint64_t hash) {
    switch (value.type()) {
        case Json::value_t::object:
            hash = Mix(hash, 'o');
            for (const auto& [key, member] : value.get_ref<const Json::object_t&>()) {
                hash = HashOf(member, Mix(hash, std::hash<std::string_view>()(key)));
            }
            return hash;
        case Json::value_t::array:
            hash = Mix(hash, 'a');
            for (const Json& element : value) hash = HashOf(element, hash);
            return Mix(hash, value.size());
        case Json::value_t::string:
            return Mix(Mix(hash, 's'), std::hash<std::string_view>()(value.get_ref<const std::string&>()));
        case Json::value_t::boolean: return Mix(hash, value.get<bool>() ? 't' : 'f');
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: {
            // As the comparison of values does: whole numbers as doubles, and 0 and -0 alike.
            const double number = value.get<double>();
            return Mix(Mix(hash, 'n'), std::bit_cast<uint64_t>(number == 0 ? 0.0 : number));
        }
        default: return Mix(hash, static_cast<uint64_t>(value.type()));
    }
}

}  // namespace

uint64_t InlineRecords::Hash(const Json& value) { return HashOf(value, 0); }

const Ref<Object>* InlineRecords::Find(const Json& value, uint64_t hash) const {
    const auto bucket = _byHash.find(hash);
    if (bucket == _byHash.end()) return nullptr;
    for (const auto& [known, loaded] : bucket->second) {
        if (known == value) return &loaded;
    }
    return nullptr;
}

void InlineRecords::Add(const Json& value, uint64_t hash, Ref<Object> loaded) {
    _byHash[hash].emplace_back(value, std::move(loaded));
}

void InlineRecords::Take(InlineRecords& other) {
    for (auto& [hash, records] : other._byHash) {
        auto& bucket = _byHash[hash];
        bucket.insert(bucket.end(), std::make_move_iterator(records.begin()), std::make_move_iterator(records.end()));
    }
    other._byHash.clear();
}
