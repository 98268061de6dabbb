// The database tree: handles, nodes, shared values, storing, matching, merging and inverting.
#include <cstdlib>
#include <cstring>

#include "localisation/TQRDB_Internal.h"

namespace {

// The process-wide last error. TQRDB_PutString, TQRDB_GetString, TQRDB_GetStringExact and
// TQRDB_Invert clear it on entry; TQRDB_Put, TQRDB_Get and TQRDB_Merge do not, so after those
// calls it can still hold an earlier code.
int32_t sLastError = kTQRDB_NoError;

// All eight bytes, including the terminating NUL, are copied into each handle by TQRDB_Create,
// compared by TQRDB_IsHandle, and zeroed by TQRDB_Free before the handle is released.
const char kSignature[8] = "-TQRDB-";

// A look-up gives up after this many node visits, so that keys and trees full of wildcards cannot
// make the backtracking search take exponential time.
constexpr long kMatchBudget = 200000;

// Always allocates length + 1 bytes and writes a NUL after the copy, so the result is a C string
// even when the source has no terminator. A length of 0 gives an empty string, and the result is
// null only if allocation fails.
char* CopyBytes(const char* bytes, size_t length) {
    char* copy = static_cast<char*>(std::malloc(length + 1));
    if (!copy) return nullptr;
    if (length) std::memcpy(copy, bytes, length);
    copy[length] = '\0';
    return copy;
}

// Backtracking search for the node holding the value for components[index..count). At each level
// it tries the child with the exact name first, then every star child (each takes exactly one
// component), then every any-depth child (each takes zero or more components). The first node that
// holds a value wins, so for "a.b.c" an entry stored at "a.b.c" is found before one stored at
// "a.*.c". Each call spends one unit of the shared budget, and running out returns null just as a
// miss does.
TQRDB_Node* Match(const TQRDB_Node* node, const TQRDB_Component* components, size_t index, size_t count,
                  long* budget) {
    if (--*budget < 0) return nullptr;
    // The whole key is used up here. A node counts only if it holds a value; otherwise the caller
    // goes on to the wildcard siblings.
    if (index == count) return node->value ? const_cast<TQRDB_Node*>(node) : nullptr;
    if (!node->children) return nullptr;

    const TQRDB_Component& component = components[index];
    // The component's bucket picks the one child list that is searched by name.
    const uint16_t bucket = TQRDB_BucketOf(component.kind, component.text, component.length);
    if (TQRDB_Node* child = TQRDB_FindChild(node, bucket, component.text, component.length)) {
        if (TQRDB_Node* found = Match(child, components, index + 1, count, budget)) return found;
    }
    for (TQRDB_Node* star = node->children[kTQRDB_StarBucket]; star; star = star->next) {
        if (TQRDB_Node* found = Match(star, components, index + 1, count, budget)) return found;
    }
    TQRDB_Node* anyDepth = node->children[kTQRDB_AnyDepthBucket];
    if (anyDepth) {
        // With skipped = 0 the wildcard takes nothing; each further pass hands one more component
        // to it. For three remaining components the any-depth children are tried at index, index +
        // 1 and index + 2.
        for (size_t skipped = 0; index + skipped < count; ++skipped) {
            for (TQRDB_Node* any = anyDepth; any; any = any->next) {
                if (TQRDB_Node* found = Match(any, components, index + skipped, count, budget)) return found;
            }
            // Stops trying further skips once a deeper search has used up the budget.
            if (*budget < 0) return nullptr;
        }
        // The wildcard takes every remaining component.
        if (anyDepth->value) return anyDepth;
    }
    return nullptr;
}

// Returns null when the key does not parse, when nothing matches, or when the budget runs out, and
// the caller cannot tell these apart. The parsed key is freed only after Match has finished
// reading its components.
TQRDB_Node* FindValueNode(TQRDB* db, const char* key) {
    TQRDB_ParsedKey parsed;
    if (!TQRDB_ParseKey(key, &parsed)) return nullptr;
    long budget = kMatchBudget;
    TQRDB_Node* node = Match(&db->root, parsed.components, 0, parsed.count, &budget);
    TQRDB_FreeKey(&parsed);
    return node;
}

// The node stored at exactly the key's path (the path TQRDB_Put makes), with a value, or null.
TQRDB_Node* FindExactNode(TQRDB* db, const char* key) {
    TQRDB_ParsedKey parsed;
    if (!TQRDB_ParseKey(key, &parsed)) return nullptr;
    TQRDB_Node* node = &db->root;
    for (size_t i = 0; i < parsed.count && node; ++i) {
        const TQRDB_Component& c = parsed.components[i];
        // Wildcard components are looked up under the one-character names "*" and "." that
        // TQRDB_Put stores, so this walk follows the stored pattern literally and does not treat
        // the wildcards as wildcards.
        const char* name = c.kind == kComponentStar ? "*" : c.kind == kComponentAnyDepth ? "." : c.text;
        const size_t length = c.kind == kComponentNamed ? c.length : 1;
        node = TQRDB_FindChild(node, TQRDB_BucketOf(c.kind, c.text, c.length), name, length);
    }
    TQRDB_FreeKey(&parsed);
    return node && node->value ? node : nullptr;
}

// Deep-copies the node structure, but values are shared: each one gains a reference instead of
// being duplicated. TQRDB_LinkChild puts each child at the head of its list, so siblings come out
// in reverse order, which changes the order in which Match tries star and any-depth children. If
// anything fails, the partial copy is freed, which releases the shared references it took, and
// null is returned.
TQRDB_Node* CopyTree(const TQRDB_Node* source) {
    TQRDB_Node* copy = TQRDB_NewNode(source->name, source->nameLength, source->bucket);
    if (!copy) return nullptr;
    if (source->value) {
        ++source->value->refs;
        copy->value = source->value;
    }
    if (source->children) {
        for (int b = 0; b < kTQRDB_Buckets; ++b) {
            for (const TQRDB_Node* child = source->children[b]; child; child = child->next) {
                TQRDB_Node* childCopy = CopyTree(child);
                if (!childCopy || !TQRDB_LinkChild(copy, childCopy)) {
                    TQRDB_FreeNode(childCopy);
                    TQRDB_FreeNode(copy);
                    return nullptr;
                }
            }
        }
    }
    return copy;
}

// Overlays source onto destination. A source value replaces the destination's value, but a source
// node without a value leaves the destination's value in place. Children with the same bucket and
// name are merged recursively, and other children are copied whole with CopyTree. If a step fails,
// whatever was merged before it stays in destination.
bool MergeNode(TQRDB_Node* destination, const TQRDB_Node* source) {
    if (source->value && source->value != destination->value) {
        // The new reference is taken before TQRDB_SetValue releases the old value, so source and
        // destination each own their own share.
        ++source->value->refs;
        TQRDB_SetValue(destination, source->value);
    }
    if (!source->children) return true;
    for (int b = 0; b < kTQRDB_Buckets; ++b) {
        for (const TQRDB_Node* child = source->children[b]; child; child = child->next) {
            TQRDB_Node* mine = TQRDB_FindChild(destination, child->bucket, child->name, child->nameLength);
            if (mine) {
                if (!MergeNode(mine, child)) return false;
                continue;
            }
            TQRDB_Node* copy = CopyTree(child);
            if (!copy || !TQRDB_LinkChild(destination, copy)) {
                TQRDB_FreeNode(copy);
                TQRDB_SetError(kTQRDB_OutOfMemory);
                return false;
            }
        }
    }
    return true;
}

// Finds or makes the child of parent like the given node (same name and bucket).
TQRDB_Node* ChildLike(TQRDB_Node* parent, const char* name, size_t length, uint16_t bucket) {
    // Reusing an existing child lets several entries under the same ancestors share one inverted
    // branch.
    if (TQRDB_Node* child = TQRDB_FindChild(parent, bucket, name, length)) return child;
    TQRDB_Node* child = TQRDB_NewNode(name, length, bucket);
    if (!child || !TQRDB_LinkChild(parent, child)) {
        TQRDB_FreeNode(child);
        TQRDB_SetError(kTQRDB_OutOfMemory);
        return nullptr;
    }
    return child;
}

// For each node with a string-type value, rebuilds the node's ancestors in the inverted database,
// adds a child named by the value text, and stores the node's name there as a string. For example,
// "menu.file" = "Datei" becomes "menu.Datei" = "file": path is [menu, file] and depth is 2, so the
// loop recreates "menu" only. When two names under the same parent share a value, the name visited
// last replaces the earlier one.
bool InvertNode(TQRDB* inverted, const TQRDB_Node* node, const TQRDB_Node** path, size_t depth) {
    if (node->value && node->value->type == kTQRDB_StringType) {
        TQRDB_Node* target = &inverted->root;
        // path[0 .. depth-1] ends with the node itself; its ancestors below the root come before it.
        for (size_t i = 0; i + 1 < depth && target; ++i) {
            target = ChildLike(target, path[i]->name, path[i]->nameLength, path[i]->bucket);
        }
        if (!target) return false;
        // The value becomes one component as it stands: its dots do not split it.
        const char* text = reinterpret_cast<const char*>(node->value->data);
        // strnlen is bounded by the stored size, and it stops at the trailing NUL that
        // TQRDB_PutString stores, so that NUL does not become part of the name.
        const size_t length = strnlen(text, node->value->size);
        target = ChildLike(target, text, length, TQRDB_Hash(text, length));
        if (!target) return false;
        // nameLength + 1 also copies the NUL that CopyBytes placed after every node name, so the
        // new value is a terminated string.
        TQRDB_Value* name = TQRDB_NewValue(kTQRDB_StringType, node->nameLength + 1, node->name);
        if (!name) {
            TQRDB_SetError(kTQRDB_OutOfMemory);
            return false;
        }
        TQRDB_SetValue(target, name);
    }
    // Children are visited only while depth < kTQRDB_MaxDepth, which keeps path[depth] inside the
    // array declared in TQRDB_Invert. Nodes deeper than that are not inverted.
    if (!node->children || depth >= kTQRDB_MaxDepth) return true;
    for (int b = 0; b < kTQRDB_Buckets; ++b) {
        for (const TQRDB_Node* child = node->children[b]; child; child = child->next) {
            path[depth] = child;
            if (!InvertNode(inverted, child, path, depth + 1)) return false;
        }
    }
    return true;
}

}  // namespace

int32_t TQRDB_GetLastError() { return sLastError; }
void TQRDB_ClearLastError() { sLastError = kTQRDB_NoError; }
void TQRDB_SetError(int32_t error) { sLastError = error; }

// A null pointer is not a handle. Otherwise all eight signature bytes must match.
bool TQRDB_IsHandle(const TQRDB* db) { return db && std::memcmp(db->signature, kSignature, sizeof(kSignature)) == 0; }

// calloc zeroes the children, value, links and counts. The name is copied with a terminator, and a
// length of 0 gives an empty name.
TQRDB_Node* TQRDB_NewNode(const char* name, size_t length, uint16_t bucket) {
    auto* node = static_cast<TQRDB_Node*>(std::calloc(1, sizeof(TQRDB_Node)));
    if (!node) return nullptr;
    node->name = CopyBytes(name, length);
    if (!node->name) {
        std::free(node);
        return nullptr;
    }
    node->nameLength = length;
    node->bucket = bucket;
    return node;
}

// The bucket table is allocated the first time a child is linked. The child is put at the head of
// its bucket's list. The child's bucket must be below kTQRDB_Buckets, because it indexes the table
// directly. If allocation fails, the child stays unlinked and the caller must free it.
bool TQRDB_LinkChild(TQRDB_Node* parent, TQRDB_Node* child) {
    if (!parent->children) {
        parent->children = static_cast<TQRDB_Node**>(std::calloc(kTQRDB_Buckets, sizeof(TQRDB_Node*)));
        if (!parent->children) return false;
    }
    TQRDB_Node*& head = parent->children[child->bucket];
    child->parent = parent;
    child->previous = nullptr;
    child->next = head;
    if (head) head->previous = child;
    head = child;
    ++parent->childCount;
    return true;
}

TQRDB_Node* TQRDB_FindChild(const TQRDB_Node* parent, uint16_t bucket, const char* name, size_t length) {
    // An out-of-range bucket, or a node without children, is a plain miss.
    if (!parent->children || bucket >= kTQRDB_Buckets) return nullptr;
    for (TQRDB_Node* child = parent->children[bucket]; child; child = child->next) {
        // A length of 0 matches only an empty name, and then memcmp is skipped.
        if (child->nameLength == length && (length == 0 || std::memcmp(child->name, name, length) == 0)) return child;
    }
    return nullptr;
}

// At least one byte is allocated, so data is never null even when size is 0. Bytes are copied only
// when both size and data are given. The caller owns the single initial reference.
TQRDB_Value* TQRDB_NewValue(uint32_t type, size_t size, const void* data) {
    auto* value = static_cast<TQRDB_Value*>(std::malloc(sizeof(TQRDB_Value)));
    if (!value) return nullptr;
    value->data = static_cast<unsigned char*>(std::malloc(size ? size : 1));
    if (!value->data) {
        std::free(value);
        return nullptr;
    }
    if (size && data) std::memcpy(value->data, data, size);
    value->refs = 1;
    value->type = type;
    value->size = size;
    return value;
}

void TQRDB_ReleaseValue(TQRDB_Value* value) {
    // Null is ignored. Memory is freed only when the last reference goes.
    if (!value || --value->refs > 0) return;
    std::free(value->data);
    std::free(value);
}

// Takes over the caller's reference to value and drops the node's reference to its old one. Anyone
// sharing a value must add a reference first, as CopyTree and MergeNode do.
void TQRDB_SetValue(TQRDB_Node* node, TQRDB_Value* value) {
    TQRDB_ReleaseValue(node->value);
    node->value = value;
}

// Frees the whole subtree and its value references. It does not unlink the node from its parent,
// so it is used here only on nodes that are unlinked or whose parent is freed with them.
void TQRDB_FreeNode(TQRDB_Node* node) {
    if (!node) return;
    if (node->children) {
        for (int b = 0; b < kTQRDB_Buckets; ++b) {
            TQRDB_Node* child = node->children[b];
            while (child) {
                // The next pointer is read before the child is freed.
                TQRDB_Node* next = child->next;
                TQRDB_FreeNode(child);
                child = next;
            }
        }
        std::free(node->children);
    }
    TQRDB_ReleaseValue(node->value);
    std::free(node->name);
    std::free(node);
}

// The root node is embedded in the handle rather than allocated, and calloc leaves it with no
// children and no value.
TQRDB* TQRDB_Create() {
    auto* db = static_cast<TQRDB*>(std::calloc(1, sizeof(TQRDB)));
    if (!db) {
        TQRDB_SetError(kTQRDB_OutOfMemory);
        return nullptr;
    }
    db->root.name = CopyBytes("TQRDB", 5);
    if (!db->root.name) {
        std::free(db);
        TQRDB_SetError(kTQRDB_OutOfMemory);
        return nullptr;
    }
    db->root.nameLength = 5;
    db->root.bucket = TQRDB_Hash("TQRDB", 5);
    std::memcpy(db->signature, kSignature, sizeof(kSignature));
    return db;
}

void TQRDB_Free(TQRDB* db) {
    if (!TQRDB_IsHandle(db)) {
        TQRDB_SetError(kTQRDB_BadHandle);
        return;
    }
    // The root is part of the handle, so its children, value and name are released here one by one
    // instead of passing it to TQRDB_FreeNode, which would free the root itself.
    TQRDB_Node& root = db->root;
    if (root.children) {
        for (int b = 0; b < kTQRDB_Buckets; ++b) {
            TQRDB_Node* child = root.children[b];
            while (child) {
                TQRDB_Node* next = child->next;
                TQRDB_FreeNode(child);
                child = next;
            }
        }
        std::free(root.children);
    }
    TQRDB_ReleaseValue(root.value);
    std::free(root.name);
    std::memset(db->signature, 0, sizeof(db->signature));
    std::free(db);
}

// Walks the key's path, creating missing nodes, with wildcards stored under "*" and ".", then
// replaces the value at the end. Nodes created before a failure stay in the tree without values. A
// size of 0 or null data leaves the node with no value, which removes the key's entry.
bool TQRDB_Put(TQRDB* db, const char* key, uint32_t type, size_t size, const void* data) {
    if (!TQRDB_IsHandle(db)) {
        TQRDB_SetError(kTQRDB_BadHandle);
        return false;
    }
    TQRDB_ParsedKey parsed;
    if (!TQRDB_ParseKey(key, &parsed)) return false;
    TQRDB_Node* node = &db->root;
    for (size_t i = 0; i < parsed.count; ++i) {
        const TQRDB_Component& c = parsed.components[i];
        const uint16_t bucket = TQRDB_BucketOf(c.kind, c.text, c.length);
        const char* name = c.kind == kComponentStar ? "*" : c.kind == kComponentAnyDepth ? "." : c.text;
        const size_t length = c.kind == kComponentNamed ? c.length : 1;
        TQRDB_Node* child = TQRDB_FindChild(node, bucket, name, length);
        if (!child) {
            child = TQRDB_NewNode(name, length, bucket);
            if (!child || !TQRDB_LinkChild(node, child)) {
                TQRDB_FreeNode(child);
                TQRDB_FreeKey(&parsed);
                // A component of length 0 is reported with its own error code.
                TQRDB_SetError(length == 0 ? kTQRDB_EmptyComponentOutOfMemory : kTQRDB_OutOfMemory);
                return false;
            }
        }
        node = child;
    }
    TQRDB_FreeKey(&parsed);

    // The old value is dropped before the new one is allocated, so if allocation fails the key is
    // left with no value.
    TQRDB_SetValue(node, nullptr);
    if (size == 0 || !data) return true;
    TQRDB_Value* value = TQRDB_NewValue(type, size, data);
    if (!value) {
        TQRDB_SetError(kTQRDB_OutOfMemory);
        return false;
    }
    node->value = value;
    return true;
}

bool TQRDB_Get(TQRDB* db, const char* key, uint32_t* type, size_t* size, void** data) {
    // The outputs are reset first, so every failure leaves zeros and a null pointer.
    if (type) *type = 0;
    if (size) *size = 0;
    if (data) *data = nullptr;
    if (!TQRDB_IsHandle(db)) {
        TQRDB_SetError(kTQRDB_BadHandle);
        return false;
    }
    TQRDB_Node* node = FindValueNode(db, key);
    if (!node) return false;
    if (data) {
        // The caller receives a malloc'd copy it must free; at least one byte is allocated so an
        // empty value still yields a non-null pointer.
        void* copy = std::malloc(node->value->size ? node->value->size : 1);
        if (!copy) {
            TQRDB_SetError(kTQRDB_OutOfMemory);
            return false;
        }
        std::memcpy(copy, node->value->data, node->value->size);
        *data = copy;
    }
    if (type) *type = node->value->type;
    if (size) *size = node->value->size;
    return true;
}

bool TQRDB_PutString(TQRDB* db, const char* key, const char* text) {
    TQRDB_ClearLastError();
    // TQRDB_RegisterTypeName returns 0 both on failure and for the empty name, so the last error,
    // cleared just before, is what tells the two apart.
    const uint32_t type = TQRDB_RegisterTypeName("string");
    if (sLastError) return false;
    // The stored size includes the terminating NUL. Null text stores no value.
    return TQRDB_Put(db, key, type, text ? std::strlen(text) + 1 : 0, text);
}

char* TQRDB_GetString(TQRDB* db, const char* key) {
    TQRDB_ClearLastError();
    if (!TQRDB_IsHandle(db)) {
        TQRDB_SetError(kTQRDB_BadHandle);
        return nullptr;
    }
    TQRDB_Node* node = FindValueNode(db, key);
    // An error left by the lookup rejects the result even if a node was found, and a value of
    // another type reads as missing.
    if (!node || sLastError || node->value->type != kTQRDB_StringType) return nullptr;
    // CopyBytes adds a NUL after the stored bytes, so the result is terminated even if the value
    // was stored without one.
    char* copy = CopyBytes(reinterpret_cast<const char*>(node->value->data), node->value->size);
    if (!copy) TQRDB_SetError(kTQRDB_OutOfMemory);
    return copy;
}

char* TQRDB_GetStringExact(TQRDB* db, const char* key) {
    TQRDB_ClearLastError();
    if (!TQRDB_IsHandle(db)) {
        TQRDB_SetError(kTQRDB_BadHandle);
        return nullptr;
    }
    TQRDB_Node* node = FindExactNode(db, key);
    // Same as TQRDB_GetString, but the key is followed literally, so "*" and "." in the key reach
    // only entries stored with those same components.
    if (!node || sLastError || node->value->type != kTQRDB_StringType) return nullptr;
    char* copy = CopyBytes(reinterpret_cast<const char*>(node->value->data), node->value->size);
    if (!copy) TQRDB_SetError(kTQRDB_OutOfMemory);
    return copy;
}

bool TQRDB_Merge(TQRDB* destination, TQRDB* source) {
    if (!TQRDB_IsHandle(destination) || !TQRDB_IsHandle(source)) {
        TQRDB_SetError(kTQRDB_BadHandle);
        return false;
    }
    // Merging a database into itself changes nothing.
    if (destination == source) return true;
    // The source is left unchanged; values it shares with the destination gain references.
    return MergeNode(&destination->root, &source->root);
}

// Returns a new database that the caller frees with TQRDB_Free. If a step fails, the partly built
// database is still returned and the last error is set, so callers must check TQRDB_GetLastError.
// The root's own value is never inverted, because the walk starts at its children.
TQRDB* TQRDB_Invert(TQRDB* db) {
    TQRDB_ClearLastError();
    if (!TQRDB_IsHandle(db)) {
        TQRDB_SetError(kTQRDB_BadHandle);
        return nullptr;
    }
    TQRDB* inverted = TQRDB_Create();
    if (!inverted) return nullptr;
    const TQRDB_Node* path[kTQRDB_MaxDepth];
    if (db->root.children) {
        for (int b = 0; b < kTQRDB_Buckets; ++b) {
            for (const TQRDB_Node* child = db->root.children[b]; child; child = child->next) {
                path[0] = child;
                if (!InvertNode(inverted, child, path, 1)) return inverted;  // the last error tells
            }
        }
    }
    return inverted;
}
