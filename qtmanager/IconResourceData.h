// The icon resource tree, compiled into the library as Qt resource data and registered only while
// the Qt application lives.
#pragma once

namespace TQADMQtManager {

const unsigned char* IconResourceTree();

}  // namespace TQADMQtManager
