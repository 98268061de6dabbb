// AI User Suite: cursors, alerts and the host's small user-interface services.
// Operations are added here as the plug-in comes to call them; the error alert and the warning
// alert stay next to each other, in that order.
#pragma once

#include "AIColor.h"
#include "SPTypes.h"

constexpr const char* kAIUserSuite = "AI User Suite";

typedef struct _t_AIResourceManagerOpaque* AIResourceManagerHandle;

struct AIUserSuite {
    AIErr (*CreateCursorResourceMgr)(SPPluginRef plugin, AIResourceManagerHandle* manager);
    AIErr (*SetCursor)(int32_t cursorId, AIResourceManagerHandle manager);
    AIErr (*DisposeCursorResourceMgr)(AIResourceManagerHandle manager);
    // Alerts with one "OK" button showing the message (UTF-8).
    AIErr (*ErrorAlert)(const char* messageUtf8);
    AIErr (*WarningAlert)(const char* messageUtf8);

    // The host's colour picker at a position ((-1, -1): the host places it); true when the user
    // confirmed, with the chosen colour in *out.
    AIBoolean (*EditInColorPicker)(AIPoint position, const AIRGBColor& in, AIRGBColor* out);

    // Number and text conversions. NumberToText writes the value with the given number of decimals
    // into a UTF-8 buffer of size bytes (cut at size - 1 on a character boundary); flags 1 asks for
    // the plain number form. TextToNumber reads text (UTF-8) under the parameter block; failed is
    // set when it does not parse.
    AIErr (*NumberToText)(int16_t precision, char* text, int32_t size, int32_t flags, double value);
    AIErr (*TextToNumber)(const char* text, const struct AIUserNumberParameters* parameters, AIBoolean* failed,
                          double* value);

    // The scale factor of the host's user interface (1 at 100 %).
    AIErr (*GetUIScaleFactor)(double* factor);
};

// The parameter block of the AI User Suite's TextToNumber.
struct AIUserNumberParameters {
    int32_t units;
    double minimum;
    double maximum;
    double reference;
    int32_t flags;
};
