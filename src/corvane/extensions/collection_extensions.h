#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/errors.h"
#include "engine/runtime.h"

namespace Corvane::Extensions {

// Helpers over lists and dictionaries.
class CollectionExtensions {
public:
    // Reads, removes and returns the item at index while holding the list's
    // lock; an index outside the list raises an index error and leaves the
    // list unchanged.
    template <class T>
    static T RemoveAndGet(std::vector<T>& list, int index) {
        std::lock_guard<std::mutex> hold(lockFor(&list));
        if (index < 0 || size_t(index) >= list.size())
            throw engine::IndexOutOfRangeException(
                "Index was out of range. Must be non-negative and less than the size of the collection.");
        T item = std::move(list[size_t(index)]);
        list.erase(list.begin() + index);
        return item;
    }

    template <class T>
    static void AddIfNotContains(std::vector<T>& list, const T& item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }

    // Fisher-Yates with the run's random source.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        int n = int(list.size());
        engine::Random& random = engine::Runtime::current().random();
        while (n > 1) {
            int k = random.range(0, n);
            --n;
            std::swap(list[size_t(k)], list[size_t(n)]);
        }
    }

    template <class Map, class K, class V>
    static V getValueFromDictonary(const Map& pDictonary, const K& pKey, const V& pDefaultValue) {
        auto it = pDictonary.find(pKey);
        return it == pDictonary.end() ? pDefaultValue : V(it->second);
    }

    template <class Map, class K, class V>
    static void putValueIntoDictonary(Map& pDictonary, const K& pKey, const V& pValue) {
        pDictonary[pKey] = pValue;
    }

private:
    // One lock per list, picked by the list's address from a fixed stripe of
    // locks, so two threads working on the same list serialise.
    static std::mutex& lockFor(const void* list) {
        static std::mutex stripes[64];
        return stripes[(reinterpret_cast<std::uintptr_t>(list) >> 4) % 64];
    }
};

}  // namespace Corvane::Extensions
