// The handles the host gives the plug-in for the document's objects. A handle holds a slot number
// and the slot's generation: the slot is found by its number and the handle is good only while the
// generation matches, so a handle of an object that is gone (even when its slot holds a newer
// object) is refused in constant time, and never followed.
#pragma once

#include <cstdint>
#include <vector>

namespace dh {

enum class HandleKind : uint8_t { kNone, kLayer, kArt, kCustomColor, kSwatch, kSwatchGroup };

class HandleTable {
public:
    // A new handle for the object; never 0.
    uintptr_t Add(void* object, HandleKind kind);
    // The handle no longer names its object.
    void Remove(uintptr_t handle);
    // The object of the kind that the handle names, else null.
    void* Find(const void* handle, HandleKind kind) const;

private:
    struct Slot {
        void* object = nullptr;
        uint32_t generation = 1;
        HandleKind kind = HandleKind::kNone;
    };
    static_assert(sizeof(uintptr_t) >= 8, "a handle holds a 32-bit slot and a 32-bit generation");

    std::vector<Slot> fSlots;
    std::vector<uint32_t> fFree;
};

}  // namespace dh
