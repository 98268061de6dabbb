/*
 * Returns the plug-in object's stored resources path as a string, or empty when either is missing.
 */
#include "linetypes/ResourcesFolder.h"

#include "linetypes/CutPlugin.h"

std::string PluginResourcesFolder() {
    const CutPlugin* plugin = CutPlugin::GetInstance();
    return plugin && plugin->GetResourcesPath() ? std::string(plugin->GetResourcesPath()) : std::string();
}
