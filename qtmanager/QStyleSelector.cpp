/*
 * Forwards each host-look query to QSpectrumStyle, registers the icon resource tree, and fills
 * static host-suite pointers through the basic suite that QtManager holds. AcquireSuites fills
 * only pointers that are still null, so repeated calls are cheap. ForgetSuites nulls them all, so
 * the next AcquireSuites acquires each one again. The scroll-button preference is read only on the
 * call that newly acquires the preference suite.
 */
#include "qtmanager/QStyleSelector.h"

#include <QResource>

#include "AIPreference.h"
#include "SPBasic.h"
#include "qtmanager/IconResourceData.h"
#include "qtmanager/QSpectrumStyle.h"
#include "qtmanager/QtManagerBuild.h"

namespace TQADMQtManager {

// Stays false until AcquireSuites reads the preference; a failed read leaves the previous value.
bool QStyleSelector::sSliderButtonsOnSameSide = false;
bool QStyleSelector::sAntialiasingDisabled = false;

const AIPreferenceSuite* QStyleSelector::sAIPreference = nullptr;
const AIContextSuite* QStyleSelector::sAIAppContext = nullptr;
const AIUserSuite* QStyleSelector::sAIUser = nullptr;
const SPBlocksSuite* QStyleSelector::sSPBlocks = nullptr;
const AIPanelSuite* QStyleSelector::sAIPanel = nullptr;
const AIUserInterfaceThemeSuite* QStyleSelector::sAIUITheme = nullptr;

namespace {

// Set only when registerResource succeeds, so a failed install is tried again on the next call and
// uninstall skips an install that never happened.
bool sIconResourcesInstalled = false;

// Acquires the suite unless it is held already; true when it is held afterwards.
template <typename Suite>
bool Acquire(SPBasicSuite* basic, const char* name, int32_t version, const Suite*& pointer) {
    // A pointer already held is kept, and the basic suite is not asked again.
    if (pointer) return true;
    const void* suite = nullptr;
    // A nonzero status or a null suite leaves the pointer null and returns false, so a later call
    // can try again.
    if (basic->AcquireSuite(name, version, &suite) != 0 || !suite) return false;
    pointer = static_cast<const Suite*>(suite);
    return true;
}

}  // namespace

QStyle* QStyleSelector::RedirectStyle(QWidget* widget, QStyle* callingStyle, bool* resolved) {
    return QSpectrumStyle::RedirectStyle(widget, callingStyle, resolved);
}

QSpectrumStyle* QStyleSelector::GetMasterInstance() { return QSpectrumStyle::GetMasterInstance(); }

QSpectrumStyle* QStyleSelector::CreateInstance() { return QSpectrumStyle::CreateInstance(); }

bool QStyleSelector::IsInDarkMode() { return QSpectrumStyle::IsInDarkMode(); }

bool QStyleSelector::ShouldRetainNativeStyle(const QWidget* widget) {
    return QSpectrumStyle::ShouldRetainNativeStyle(widget);
}

QColor QStyleSelector::GetControlColor(const QWidget* widget, QtManager::EControlColor color, bool enabled) {
    return QSpectrumStyle::GetControlColor(widget, color, enabled);
}

QPalette QStyleSelector::GetPalette(QtManager::EControlPalette palette) { return QSpectrumStyle::GetPalette(palette); }

QPalette QStyleSelector::GetPalette(const QWidget* widget, const char* className) {
    return QSpectrumStyle::GetPalette(widget, className);
}

void QStyleSelector::SetupUIColorScheme(double brightness) { QSpectrumStyle::SetupUIColorScheme(brightness); }

void QStyleSelector::UpdateUIColorScheme() { QSpectrumStyle::UpdateUIColorScheme(); }

void QStyleSelector::InstallIconResources() {
    if (sIconResourcesInstalled) return;
    sIconResourcesInstalled = QResource::registerResource(IconResourceTree());
}

void QStyleSelector::UninstallIconResources() {
    if (!sIconResourcesInstalled) return;
    QResource::unregisterResource(IconResourceTree());
    sIconResourcesInstalled = false;
}

void QStyleSelector::ForgetSuites() {
    sAIPreference = nullptr;
    sAIAppContext = nullptr;
    sAIUser = nullptr;
    sSPBlocks = nullptr;
    sAIPanel = nullptr;
    sAIUITheme = nullptr;
}

void QStyleSelector::AcquireSuites() {
    SPBasicSuite* basic = QtManager::BasicSuite();
    // Without a basic suite or its AcquireSuite entry, nothing is acquired and every pointer stays
    // as it was.
    if (!basic || !basic->AcquireSuite) return;
    // Read before Acquire sets the pointer, so the preference is read only when the suite is newly
    // acquired, for example again after ForgetSuites.
    const bool hadPreferences = sAIPreference != nullptr;
    if (Acquire(basic, "AI Preference Suite", 1007, sAIPreference) && !hadPreferences) {
        AIBoolean sameSide = 0;
        // A missing function or a nonzero status leaves sSliderButtonsOnSameSide unchanged.
        if (sAIPreference->GetBooleanPreference &&
            sAIPreference->GetBooleanPreference(nullptr, "uiScrollButtonPosition", &sameSide) == 0) {
            sSliderButtonsOnSameSide = sameSide != 0;
        }
    }
    Acquire(basic, "AI Context Suite", 1010, sAIAppContext);
    Acquire(basic, "AI User Suite", UserSuiteVersion(), sAIUser);
    // When the blocks suite cannot be acquired, the panel and theme suites are not tried on this
    // call and stay null until a later call gets past this point.
    if (!Acquire(basic, "SP Blocks Suite", 2, sSPBlocks)) return;
    Acquire(basic, "AI Panel Suite", 1004, sAIPanel);
    Acquire(basic, "AI User Interface Theme Suite", 1002, sAIUITheme);
}

}  // namespace TQADMQtManager
