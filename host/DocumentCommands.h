// The script commands over documents, menus, tools, timers and the colour picker.
#pragma once

namespace dh {

class ScriptCommands;

void AddDocumentCommands(ScriptCommands& commands);

}  // namespace dh
