// The one call through which the wrapper translates a user-visible text.
#pragma once

// The translation of the text (its catalogue key); the text itself while no catalogue is loaded.
// The result stays valid until the next translation.
const char* HXW_Translate(const char* text);
