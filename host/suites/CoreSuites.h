// The suite tables the host implements, each returned as the address the plug-in receives.
#pragma once

struct SPBasicSuite;

namespace dh {

SPBasicSuite MakeBasicSuite();
const void* AccessSuite();
const void* PluginsSuite();
const void* NotifierSuite();
const void* UserSuite();
const void* RuntimeSuite();
const void* UserInteractionSuite();
// A table whose every operation answers "not implemented", for suites no plug-in operation calls.
const void* StubSuite();

}  // namespace dh
