/*
 * Computes the keys by which records written in place are recognised as alike, and looks them up.
 * KeyOf walks a value through Hasher, which feeds each word to both lanes. Find and Take then work
 * on keys alone and never compare the values again.
 */
#include "platform/content/Library.h"

#include <bit>
#include <cstring>

namespace engine {

namespace {

using Json = nlohmann::json;

// Two lanes with finalisers of different mixers (splitmix64, murmur3), fed the same words, so that the 128 bits of a
// hash are not 64 twice.
struct Hasher {
    uint64_t a = 0x243f6a8885a308d3, b = 0x13198a2e03707344;

    void Add(uint64_t word) {
        a = (a ^ word) * 0xbf58476d1ce4e5b9;
        a ^= a >> 27;
        a *= 0x94d049bb133111eb;
        a ^= a >> 31;
        b = std::rotl(b, 27) ^ word;
        b *= 0xff51afd7ed558ccd;
        b ^= b >> 33;
        b *= 0xc4ceb9fe1a85ec53;
        b ^= b >> 29;
    }

    void AddText(std::string_view text) {
        // The length goes in first, as the last word is filled up with zeros: without it "a" and
        // "a" followed by a zero byte would hash alike.
        Add(text.size());
        for (size_t at = 0; at < text.size(); at += 8) {
            uint64_t word = 0;
            std::memcpy(&word, text.data() + at, std::min<size_t>(8, text.size() - at));
            Add(word);
        }
    }

    void AddValue(const Json& value) {
        // The kind keeps the text "1" apart from the number 1. The three kinds of number share one
        // mark, so that 1 and 1.0 get the same key.
        Add(static_cast<uint64_t>(value.is_number() ? Json::value_t::number_float : value.type()));
        switch (value.type()) {
            case Json::value_t::object:
                Add(value.size());
                // The members come sorted by key, so the order in which they were written does not
                // change the hash.
                for (const auto& [key, member] : value.get_ref<const Json::object_t&>()) {
                    AddText(key);
                    AddValue(member);
                }
                return;
            case Json::value_t::array:
                Add(value.size());
                for (const Json& element : value) AddValue(element);
                return;
            case Json::value_t::string: return AddText(value.get_ref<const std::string&>());
            case Json::value_t::boolean: return Add(value.get<bool>() ? 1 : 0);
            case Json::value_t::number_integer:
            case Json::value_t::number_unsigned:
            case Json::value_t::number_float: {
                // As values compare: whole numbers as doubles, and 0 and -0 alike.
                const double number = value.get<double>();
                return Add(std::bit_cast<uint64_t>(number == 0 ? 0.0 : number));
            }
            default: return;
        }
    }
};

}  // namespace

InlineRecords::Key InlineRecords::KeyOf(const Json& value) {
    Hasher hasher;
    hasher.AddValue(value);
    return {hasher.a, hasher.b};
}

const Ref<Object>* InlineRecords::Find(const Key& key) const {
    const auto found = _byKey.find(key);
    return found == _byKey.end() ? nullptr : &found->second;
}

// The nodes themselves move, so pointers that Find gave out for them stay good.
void InlineRecords::Take(InlineRecords& other) { _byKey.merge(other._byKey); }

}  // namespace engine
