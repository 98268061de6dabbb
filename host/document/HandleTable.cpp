/*
 * Gives out integer handles for document objects from a table of slots: Add fills the last freed
 * slot or a new one, Remove retires a handle by bumping its slot's generation and freeing the
 * slot, and Find returns the object only while slot, generation and kind all match.
 */
#include "host/document/HandleTable.h"

namespace dh {

namespace {

// The low half is the slot number plus one, the high half the generation.
uintptr_t Encode(uint32_t slot, uint32_t generation) {
    // Slot 0 at generation 1 gives 0x100000001; the +1 keeps the low half non-zero.
    return (static_cast<uintptr_t>(generation) << 32) | (static_cast<uintptr_t>(slot) + 1);
}

}  // namespace

uintptr_t HandleTable::Add(void* object, HandleKind kind) {
    uint32_t slot;
    if (!fFree.empty()) {
        slot = fFree.back();
        fFree.pop_back();
    } else {
        slot = static_cast<uint32_t>(fSlots.size());
        fSlots.emplace_back();
    }
    Slot& s = fSlots[slot];
    s.object = object;
    s.kind = kind;
    return Encode(slot, s.generation);
}

void HandleTable::Remove(uintptr_t handle) {
    const uintptr_t low = handle & 0xffffffffu;
    if (low == 0 || low > fSlots.size()) return;
    const uint32_t slot = static_cast<uint32_t>(low - 1);
    Slot& s = fSlots[slot];
    if (s.generation != static_cast<uint32_t>(handle >> 32) || !s.object) return;
    s.object = nullptr;
    s.kind = HandleKind::kNone;
    if (++s.generation == 0) s.generation = 1;  // a handle is never 0
    fFree.push_back(slot);
}

void* HandleTable::Find(const void* handle, HandleKind kind) const {
    const uintptr_t value = reinterpret_cast<uintptr_t>(handle);
    const uintptr_t low = value & 0xffffffffu;
    if (low == 0 || low > fSlots.size()) return nullptr;
    const Slot& s = fSlots[low - 1];
    return s.generation == static_cast<uint32_t>(value >> 32) && s.kind == kind ? s.object : nullptr;
}

}  // namespace dh
