// Pictures by image resource id: light and dark variants (id + 1000 or + 2000 for ids 16000 to
// 16999), double resolution (+ 4000), SVG for ids of 24000 and above; found pictures and misses
// are remembered for the life of the process.
#pragma once

#include <QIcon>
#include <QPixmap>

#include <cstddef>

namespace qTQADM {

// Look modes: 0 the host's scheme, 1 the opposite, 2 always light, 3 always dark.
QPixmap GetResourcePixmap(int id, int lookMode, double ratio);
QIcon CreateResourceIcon(int id);
bool AddResourceIconPixmaps(QIcon& icon, int id, int lookMode, QIcon::Mode mode, QIcon::State state);

// Reads the bytes of the plug-in's image resource id into a buffer from malloc (caller frees);
// false when there is none. The plug-in object installs ReadPluginImageResource when it starts.
typedef bool (*ResourceReader)(int id, char** data, size_t* size);
void SetResourceReader(ResourceReader reader);
// The plug-in's image resources (its bundle's image map), for the plug-in set by SetPluginRef.
bool ReadPluginImageResource(int id, char** data, size_t* size);

}  // namespace qTQADM
