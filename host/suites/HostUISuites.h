// The suites of the host's user interface: theme colours, panels, and the blocks allocator.
#pragma once

namespace dh {

const void* UserInterfaceThemeSuite();
const void* PanelSuite();
const void* BlocksSuite();

// The gray level (0-255) of the host's panel background and panel text at a brightness from 0
// (darkest) to 1 (lightest).
int PanelBackgroundGray(double brightness);
int PanelTextGray(double brightness);

}  // namespace dh
