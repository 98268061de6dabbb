// What the dialog layer and the Qt manager library agree on: the dynamic widget properties whose
// names begin "_tqadm_", the icon reload event, and how a widget's class is told by name.
#pragma once

#include <QByteArray>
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

// True when the object is of the named class or derives from it, whatever C++ namespace the class
// lives in ("TQADM_Dialog" matches "qTQADM::TQADM_Dialog"). Every class of the meta-object chain
// answers, and so does every further base a class names after its first: a modal dialog of the
// dialog layer is a QDialog first and a TQADM_Dialog second, which only its qt_metacast knows, by
// the name the base was declared with (bare, or qualified by some or all of the namespaces of the
// class that names it).
inline bool InheritsClass(const QObject* object, const char* name) {
    if (!object || !name) return false;
    const char* wanted = UnqualifiedClassName(name);
    if (!*wanted) return false;
    auto* self = const_cast<QObject*>(object);
    for (const QMetaObject* meta = object->metaObject(); meta; meta = meta->superClass()) {
        const char* className = meta->className();
        const char* bare = UnqualifiedClassName(className);
        if (std::strcmp(bare, wanted) == 0) return true;
        // The namespaces of this class, outermost first: try "a::b::wanted", "b::wanted".
        for (const char* scope = className; scope < bare;) {
            const QByteArray qualified = QByteArray(scope, static_cast<int>(bare - scope)) + wanted;
            if (self->qt_metacast(qualified.constData())) return true;
            const char* next = std::strstr(scope, "::");
            if (!next || next >= bare) break;
            scope = next + 2;
        }
    }
    return self->qt_metacast(wanted) != nullptr;
}

}  // namespace TQADMQtManager
