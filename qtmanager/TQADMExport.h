// Marks the library's exported families. Everything else in the library is hidden.
#pragma once

#define TQADM_API __attribute__((visibility("default")))
