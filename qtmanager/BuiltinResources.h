// The table of built-in pictures: by id, where the host keeps its own copy, and the resource name.
#pragma once

#include <cstddef>
#include <cstdint>

namespace TQADMQtManager {

// Where the host keeps a picture.
enum EBuiltinResourceKind : int32_t {
    kHostApplicationBundle = 0,
    kHostFramework = 1,
    kHostPlugin = 2,
    kLibraryOnly = 3,
};

struct BuiltinResourceData {
    int32_t id;
    int32_t kind;
    const char* bundleName;    // framework or plug-in name, or null
    const char* panelName;     // the host panel the picture comes from (informative), or null
    const char* resourceName;  // file name without variant suffix and extension
};

extern const BuiltinResourceData kBuiltinAIResources[];
extern const size_t kBuiltinAIResourceCount;

// The record of the id (binary search), or null.
const BuiltinResourceData* FindBuiltinResource(int id);

}  // namespace TQADMQtManager
