// Basic types that cross the host interface.
#pragma once

#include <cstdint>

typedef int32_t ASErr;
typedef int32_t ASInt32;
typedef uint8_t ASBoolean;
typedef ASBoolean AIBoolean;
typedef ASErr AIErr;
typedef double AIReal;

// Opaque handles the host gives out.
typedef struct SPPlugin* SPPluginRef;
typedef struct SPAccess* SPAccessRef;
typedef struct _t_AINotifierOpaque* AINotifierHandle;
typedef struct _t_AIMenuItemOpaque* AIMenuItemHandle;
typedef struct _t_AIMenuGroupOpaque* AIMenuGroup;
typedef struct _t_AITimerOpaque* AITimerHandle;
typedef struct _t_AIToolOpaque* AIToolHandle;

// Builds a four-character code ('SPCk', 'ErRM') as the host reads it: big-endian.
constexpr ASErr FourCharCode(const char (&code)[5]) {
    return static_cast<ASErr>((static_cast<uint32_t>(static_cast<unsigned char>(code[0])) << 24) |
                              (static_cast<uint32_t>(static_cast<unsigned char>(code[1])) << 16) |
                              (static_cast<uint32_t>(static_cast<unsigned char>(code[2])) << 8) |
                              static_cast<uint32_t>(static_cast<unsigned char>(code[3])));
}
