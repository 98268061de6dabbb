// The script commands over documents, menus, tools, timers, the colour picker and the colour dialog.
#pragma once

namespace dh {

class ScriptCommands;

void AddDocumentCommands(ScriptCommands& commands);

}  // namespace dh
