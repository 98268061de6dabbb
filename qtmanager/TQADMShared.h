// What the dialog layer and the Qt manager library agree on: the dynamic widget properties whose
// names begin "_tqadm_", the icon reload event, and how a widget's class is told by name.
#pragma once

#include <QEvent>
#include <QMetaObject>
#include <QObject>

#include <cstring>

namespace TQADMQtManager {

// Widget properties (a missing property reads as false, 0 or null).
constexpr const char* kPropDVAStyle = "_tqadm_dvagui_style";
constexpr const char* kPropOnNonModalDialog = "_tqadm_onnonmodaldlg";
constexpr const char* kPropDarkMode = "_tqadm_dvagui_darkmode";  // on the application object
constexpr const char* kPropIsModalButton = "_tqadm_ismodalbutton";
constexpr const char* kPropIsDefault = "_tqadm_isdefault";
constexpr const char* kPropActiveInputIcon = "_tqadm_activeinputicon";
constexpr const char* kPropInactiveInputIcon = "_tqadm_inactiveinputicon";
constexpr const char* kPropHasFrameAsSeparator = "_tqadm_hasframeasseparator";
constexpr const char* kPropIsDropDownMenu = "_tqadm_isdropdownmenu";
constexpr const char* kPropButtonStyleHint = "_tqadm_buttonstylehint";
constexpr const char* kPropMultiButtonStyleHint = "_tqadm_multibuttonstylehint";
constexpr const char* kPropTextTabulation = "_tqadm_texttabulation";
constexpr const char* kPropHiliteActiveIcon = "_tqadm_hiliteactiveicon";
constexpr const char* kPropBypassUndoRedoWidget = "_tqadm_bypassundoredowidget";
constexpr const char* kPropCopyableWidget = "_tqadm_copyablewidget";
// Not a property: the accessible description of a combo-box item drawn as a section title.
constexpr const char* kComboBoxRoleSectionTitle = "_tqadm_comboboxrole_section_title";

// Sent to every widget when the pictures of the colour scheme change.
constexpr QEvent::Type kReloadIconsEventType = static_cast<QEvent::Type>(1456);

class ReloadIconsEvent : public QEvent {
public:
    ReloadIconsEvent() : QEvent(kReloadIconsEventType) {}
};

// The class name without its C++ namespace: the part after the last "::".
inline const char* UnqualifiedClassName(const char* className) {
    if (!className) return "";
    const char* last = className;
    for (const char* p = className; *p; ++p) {
        if (p[0] == ':' && p[1] == ':') last = p + 2;
    }
    return last;
}

// True when the object's class, or one of its base classes, is named so, whatever C++ namespace the
// class lives in ("TQADM_Dialog" matches "qTQADM::TQADM_Dialog").
inline bool InheritsClass(const QObject* object, const char* name) {
    if (!object || !name) return false;
    const char* wanted = UnqualifiedClassName(name);
    for (const QMetaObject* meta = object->metaObject(); meta; meta = meta->superClass()) {
        if (std::strcmp(UnqualifiedClassName(meta->className()), wanted) == 0) return true;
    }
    return false;
}

}  // namespace TQADMQtManager
