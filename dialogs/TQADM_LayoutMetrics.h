// The 28 layout values of a dialog kind, used for margins and item placement.
#pragma once

#include <cstdint>

namespace qTQADM {

struct LayoutMetrics {
    enum Index : int {
        kEditVerticalSpacing = 4,
        kLabelHorizontalSpacing = 7,
        kButtonVerticalSpacing = 11,
        kButtonHorizontalSpacing = 12,
        kRadioVerticalSpacing = 16,
        kDialogTopMargin = 17,
        kDialogMargin = 18,
        kDefaultSpacing = 20,
        kGroupTitleInset = 25,
        kGroupSideInset = 26,
        kCount = 28,
    };

    int32_t metrics[kCount];
    bool modal;

    int32_t operator[](int index) const { return metrics[index]; }

    // The record of each kind, built on first use and kept.
    static const LayoutMetrics& Modal();
    static const LayoutMetrics& NonModal();
    static const LayoutMetrics& ForKind(bool modal) { return modal ? Modal() : NonModal(); }
};

}  // namespace qTQADM
