/*
 * Holds the two fixed records of layout values, one for modal and one for non-modal dialogs. Each
 * record is built once, on first use, from the same formula table. The table changes only through
 * the kind: the flag v and two shared values.
 */
#include "dialogs/TQADM_LayoutMetrics.h"

namespace qTQADM {
namespace {

// The values follow from the kind v (1 modal, 0 non-modal).
LayoutMetrics Build(bool modal) {
    // For example, 2*v+12 gives 14 on a modal dialog and 12 on a non-modal one. 8*v+4 gives 12 and
    // 4, so both margin entries, 17 and 18, match in each kind.
    const int32_t v = modal ? 1 : 0;
    const int32_t wide = modal ? 20 : 16;
    // Entry 20, kDefaultSpacing, is this value: 7 on a modal dialog and 4 on a non-modal one.
    const int32_t small = modal ? 7 : 4;
    LayoutMetrics m{{
                        6,                    // 0
                        wide,                 // 1
                        wide,                 // 2
                        wide,                 // 3
                        small,                // 4
                        2 * v + 12,           // 5
                        2 * v + 12,           // 6
                        4,                    // 7
                        modal ? 27 : 16,      // 8
                        14,                   // 9
                        3 * v + 19,           // 10
                        small,                // 11
                        modal ? 7 : 6,        // 12
                        modal ? 71 : 50,      // 13
                        modal ? 18 : 16,      // 14
                        modal ? 14 : 13,      // 15
                        v + 4,                // 16
                        8 * v + 4,            // 17
                        8 * v + 4,            // 18
                        small,                // 19
                        small,                // 20
                        6,                    // 21
                        10,                   // 22
                        9,                    // 23
                        206,                  // 24
                        modal ? 21 : 9,       // 25
                        5 * v + 6,            // 26
                        2 * v + 15,           // 27
                    },
                    modal};
    return m;
}

}  // namespace

const LayoutMetrics& LayoutMetrics::Modal() {
    // A function-local static is built on the first call and returned by reference afterwards.
    static const LayoutMetrics sModal = Build(true);
    return sModal;
}

const LayoutMetrics& LayoutMetrics::NonModal() {
    static const LayoutMetrics sNonModal = Build(false);
    return sNonModal;
}

}  // namespace qTQADM
