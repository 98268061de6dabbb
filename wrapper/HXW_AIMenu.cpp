#include "wrapper/HXW_AIMenu.h"

#include "wrapper/HXW_AIPlugin.h"

HXW_AIMenu::~HXW_AIMenu() { fPlugin->RemoveMenu(this); }

ASErr HXW_AIMenu::Attach() { return 0; }
ASErr HXW_AIMenu::Go(AIMenuMessage*) { return 0; }
ASErr HXW_AIMenu::Update(AIMenuMessage*) { return 0; }
