// The bundle's resources folder, where the shipped line-type definition file lives.
#pragma once

#include <string>

// The folder the plug-in object stored at start-up; empty while there is no plug-in object.
std::string PluginResourcesFolder();
