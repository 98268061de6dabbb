/*
 * Implements the base item, which wraps one QWidget, fWidget, that may be absent; most calls then
 * do nothing or return empty values. SetText sends optionally localised text to the widget through
 * SetTextInt, which picks the setter by widget class, and keeps the untranslated char text so
 * GetText can return it. Items reach their dialog in three ways. ConnectToDialog links a widget
 * signal to a dialog slot, and InvokeDialogSlot calls a slot directly with the item set as the
 * dialog's current item. Notify passes only user-action codes on to the dialog's Notify.
 */
#include "dialogs/TQADM_Item.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "dialogs/ADMFonts.h"
#include "dialogs/TQADM_AppContext.h"
#include "dialogs/TQADM_Dialog.h"
#include "dialogs/TQADM_EditTextTarget.h"
#include "dialogs/TQADM_ItemParent.h"
#include "dialogs/TQADM_RadioGroup.h"
#include "dialogs/IADMDrawer.h"
#include "localisation/LocalizationClient.h"
#include "qtmanager/QtManager.h"

namespace qTQADM {

namespace {

TQADM_ItemParent* ContainerOf(TQADM_ItemParent* parent) {
    // An item created inside a radio group takes the group's own parent as its parent, so
    // GetDialog goes through that parent.
    if (auto* group = dynamic_cast<TQADM_RadioGroup*>(parent)) return group->GetOwnParent();
    return parent;
}

char* CopyText(const char* text) {
    if (!text) return nullptr;
    const size_t n = std::strlen(text) + 1;
    char* copy = static_cast<char*>(std::malloc(n));
    if (copy) std::memcpy(copy, text, n);
    return copy;
}

QString Translate(const char* text, bool localise) {
    if (!text) return QString();
    // A null lookup result falls back to the given text; null text gives an empty string.
    const char* shown = localise ? GetLocalizedStringInContext(nullptr, text, false) : text;
    return QString::fromUtf8(shown ? shown : text);
}

}  // namespace

TQADM_Item::TQADM_Item(TQADM_ItemParent* parent, int typeCode) : fParent(ContainerOf(parent)), fTypeCode(typeCode) {}

TQADM_Item::~TQADM_Item() { std::free(fKeptText); }

TQADM_Dialog* TQADM_Item::GetDialog() { return fParent ? fParent->GetDialog() : nullptr; }

void TQADM_Item::Notify(int code) {
    // Other codes, such as kNotifyBoundsSet or kNotifyIntermediate, stop here unless a subclass
    // overrides Notify.
    if (code != kNotifyUserAction) return;
    if (TQADM_Dialog* dialog = GetDialog()) dialog->Notify(this);
}

void TQADM_Item::SetTipString(const char* text, bool localise, bool keepRich) {
    if (fWidget) fWidget->setToolTip(MakeItemString(text, localise, this, keepRich));
}

void TQADM_Item::SetText(const char* text, bool localise, bool fit) {
    // SetTextInt runs first, so if it throws for an unsupported widget the kept text stays
    // unchanged. The new copy is made before the old one is freed.
    SetTextInt(Translate(text, localise));
    char* kept = CopyText(text);
    std::free(fKeptText);
    fKeptText = kept;
    // Fitting resizes the item to its best size and keeps its top-left corner.
    if (fit) {
        ADMSize best;
        GetBestSize(best);
        const int left = GetLeft();
        const int top = GetTop();
        SetBoundsRect({left, top, left + best.width, top + best.height});
    }
}

void TQADM_Item::SetText(const char16_t* text, bool fit) {
    // The kept char text is not updated here, so GetText without fromWidget still returns the last
    // char text.
    SetTextInt(text ? QString::fromUtf16(text) : QString());
    if (fit) {
        ADMSize best;
        GetBestSize(best);
        const int left = GetLeft();
        const int top = GetTop();
        SetBoundsRect({left, top, left + best.width, top + best.height});
    }
}

void TQADM_Item::GetText(char* buffer, int length, bool fromWidget) {
    if (!buffer || length <= 0) return;
    // With fromWidget the live widget text is read; otherwise it is the kept text, or an empty
    // string if none was ever set.
    if (fromWidget) {
        CopyQStringToLocalString(buffer, GetTextInt(), static_cast<size_t>(length));
    } else if (fKeptText) {
        CopyLocalString(buffer, fKeptText, static_cast<size_t>(length));
    } else {
        buffer[0] = '\0';
    }
}

void TQADM_Item::GetText(char16_t* buffer, int length, bool fromWidget) {
    if (!buffer || length <= 0) return;
    // Without fromWidget the UTF-16 form is always empty.
    if (!fromWidget) {
        buffer[0] = 0;
        return;
    }
    const QString text = GetTextInt();
    // The text is cut to fit and always terminated: length 4 with "hello" gives n = 4, copying
    // "hel" plus the terminator.
    const int n = std::min(length, text.size() + 1);
    for (int i = 0; i < n - 1; ++i) buffer[i] = static_cast<char16_t>(text.at(i).unicode());
    buffer[n - 1] = 0;
}

void TQADM_Item::Show(bool show) {
    if (fWidget) fWidget->setVisible(show);
}

// isHidden reports only an explicit hide, so an item counts as visible even while its dialog is
// hidden.
bool TQADM_Item::IsVisible() { return fWidget && !fWidget->isHidden(); }

void TQADM_Item::SetFocus(bool focus) {
    if (!fWidget) return;
    // Asking for focus on a widget with NoFocus clears focus instead.
    if (focus && fWidget->focusPolicy() != Qt::NoFocus) {
        fWidget->setFocus(Qt::OtherFocusReason);
    } else {
        fWidget->clearFocus();
    }
}

bool TQADM_Item::HasFocus() { return fWidget && fWidget->hasFocus(); }

void TQADM_Item::Invalidate() {
    if (fWidget) fWidget->update();
}

bool TQADM_Item::Track(TQADM_Tracker&) { return true; }

void TQADM_Item::Draw(IADMDrawer& drawer) { drawer.DrawDefault(); }

void TQADM_Item::GetBoundsRect(ADMRect& rect) {
    if (!fWidget) {
        rect = {};
        return;
    }
    const QRect g = fWidget->geometry();
    // The rectangle is in parent coordinates with an exclusive right and bottom: x 10 and width 50
    // give left 10 and right 60.
    rect = {g.x(), g.y(), g.x() + g.width(), g.y() + g.height()};
}

void TQADM_Item::SetBoundsRect(const ADMRect& rect) {
    if (fWidget) fWidget->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    // The notification is sent even without a widget; the base Notify ignores it.
    Notify(kNotifyBoundsSet);
}

void TQADM_Item::GetBestSize(ADMSize& size) {
    const QSize hint = fWidget ? fWidget->sizeHint() : QSize();
    size = {hint.width(), hint.height()};
}

void TQADM_Item::Enable(bool enable) {
    if (fWidget) fWidget->setEnabled(enable);
}

bool TQADM_Item::IsEnabled() { return fWidget && fWidget->isEnabled(); }

QString TQADM_Item::GetTextInt() {
    QWidget* w = fWidget;
    if (!w) return QString();
    // The first matching widget class decides; any other class gives an empty string.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* t = qobject_cast<QTextEdit*>(w)) return t->toPlainText();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->document()->toPlainText();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) return s->text();
    return QString();
}

void TQADM_Item::SetTextInt(const QString& text) {
    QWidget* w = fWidget;
    // A null widget fails every cast and falls through to the TQADM_EditTextTarget check. A combo
    // box sets its edit text, not a row.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->setText(text);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->setText(text);
    if (auto* t = qobject_cast<QTextEdit*>(w)) return t->setPlainText(text);
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->setPlainText(text);
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->setTitle(text);
    if (auto* l = qobject_cast<QLabel*>(w)) return l->setText(text);
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->setEditText(text);
    if (auto* target = dynamic_cast<internal::TQADM_EditTextTarget*>(this)) {
        target->SetEditTextFromItem(text);
        return;
    }
    // Widgets with no known text setter, which are also not edit-text targets, throw here.
    throw std::runtime_error("Call to SetTextInt() failed!");
}

void TQADM_Item::SetFont(int fontId) {
    if (!fWidget) return;
    // Font id 0 means 2 on a non-modal dialog and 1 otherwise. The item is then resized to its new
    // best size.
    if (fontId == 0) fontId = TQADMQtManager::QtManager::IsOnNonModalDialog(fWidget) ? 2 : 1;
    QFont font = fWidget->font();
    GetADMFont(fontId, font);
    fWidget->setFont(font);
    ADMSize best;
    GetBestSize(best);
    SetSize(best.width, best.height);
}

void TQADM_Item::ConnectToDialog(const char* signal, const char* slot, bool queued) {
    TQADM_Dialog* dialog = GetDialog();
    QObject* receiver = dialog ? dialog->GetObject() : nullptr;
    // Throws when there is no widget, no dialog object, or the connection is refused; queued
    // connections deliver through the event loop.
    if (!fWidget || !receiver ||
        !QObject::connect(fWidget, signal, receiver, slot, queued ? Qt::QueuedConnection : Qt::AutoConnection)) {
        throw std::runtime_error("Connection to dialog slot failed!");
    }
}

void TQADM_Item::InvokeDialogSlot(const char* name) {
    TQADM_Dialog* dialog = GetDialog();
    if (!dialog) throw std::runtime_error("Meta-call to dialog slot failed!");
    // The scope clears the current item on every exit, including a throw, so GetSenderItem returns
    // this item only while the slot runs.
    struct CurrentItemScope {
        TQADM_Dialog* dialog;
        ~CurrentItemScope() { dialog->SetCurrentItem(nullptr); }
    } scope{dialog};
    dialog->SetCurrentItem(this);
    QObject* receiver = dialog->GetObject();
    if (!receiver || !QMetaObject::invokeMethod(receiver, name, Qt::DirectConnection)) {
        throw std::runtime_error("Meta-call to dialog slot failed!");
    }
}

void TQADM_Item::NotifyInAppContext(TQADM_Item* item, int code) {
    if (!item) return;
    // The item's Notify runs while the application context scope is held.
    AppContextScope context;
    item->Notify(code);
}

QString TQADM_Item::MakeItemString(const char* text, bool localise, TQADM_Item*, bool keepRich) {
    if (!text) return QString();
    QString result = Translate(text, localise);
    // Text that looks like rich text is converted, unless keepRich is set, so it shows literally
    // with its whitespace kept.
    if (!keepRich && Qt::mightBeRichText(result)) result = Qt::convertFromPlainText(result, Qt::WhiteSpacePre);
    return result;
}

}  // namespace qTQADM
