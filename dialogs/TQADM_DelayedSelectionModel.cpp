/*
 * Can hold selection changes back: after beginPendingCommands, select calls are queued and then
 * replayed together when the timer fires, a little after the double-click interval, with one
 * selectionChanged signal. Changes to the model's structure, clear and reset drop the queue, so
 * queued indexes are never applied to a changed model.
 */
#include "dialogs/TQADM_DelayedSelectionModel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTimerEvent>

namespace qTQADM {
namespace internal {

TQADM_DelayedSelectionModel::TQADM_DelayedSelectionModel(QAbstractItemView* view)
    : QItemSelectionModel(view->model(), view) {
    QAbstractItemModel* m = view->model();
    // The leading 2 and 1 are the prefixes that Qt's SIGNAL and SLOT macros add.
    for (const char* signal : {"2modelAboutToBeReset()", "2layoutAboutToBeChanged()",
                               "2rowsAboutToBeInserted(const QModelIndex&, int, int)",
                               "2rowsAboutToBeMoved(const QModelIndex&, int, int, const QModelIndex&, int)",
                               "2rowsAboutToBeRemoved(const QModelIndex&, int, int)",
                               "2columnsAboutToBeInserted(const QModelIndex&, int, int)",
                               "2columnsAboutToBeMoved(const QModelIndex&, int, int, const QModelIndex&, int)",
                               "2columnsAboutToBeRemoved(const QModelIndex&, int, int)"}) {
        connect(m, signal, this, "1discardPendingCommands()");
    }
}

TQADM_DelayedSelectionModel::~TQADM_DelayedSelectionModel() = default;

void TQADM_DelayedSelectionModel::select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags flags) {
    // With no timer running, select applies at once.
    if (fTimerId == 0) {
        QItemSelectionModel::select(selection, flags);
    } else {
        fPending.emplace_back(selection, flags);
    }
}

void TQADM_DelayedSelectionModel::beginPendingCommands() {
    if (fTimerId != 0) killTimer(fTimerId);
    // Each call restarts the wait; with a 400 ms interval the commit follows 425 ms after the last
    // call.
    fTimerId = startTimer(QApplication::doubleClickInterval() + 25, Qt::CoarseTimer);
}

void TQADM_DelayedSelectionModel::commitPendingCommands() {
    // Signals stay blocked during the replay, so listeners get one selectionChanged, from the old
    // selection to the final one, instead of one per command.
    const bool wasBlocked = blockSignals(true);
    const QItemSelection old = selection();
    // The queue is moved out before the replay.
    auto commands = std::move(fPending);
    fPending.clear();
    if (fTimerId != 0) killTimer(fTimerId);
    fTimerId = 0;
    for (const auto& command : commands) QItemSelectionModel::select(command.first, command.second);
    blockSignals(wasBlocked);
    emitSelectionChanged(selection(), old);
}

void TQADM_DelayedSelectionModel::discardPendingCommands() {
    if (fTimerId != 0) killTimer(fTimerId);
    fTimerId = 0;
    fPending.clear();
}

void TQADM_DelayedSelectionModel::clear() {
    discardPendingCommands();
    QItemSelectionModel::clear();
}

void TQADM_DelayedSelectionModel::reset() {
    discardPendingCommands();
    QItemSelectionModel::reset();
}

bool TQADM_DelayedSelectionModel::event(QEvent* e) {
    // Only this model's own timer triggers the commit; the event still goes to QObject::event.
    if (e->type() == QEvent::Timer && fTimerId != 0 && static_cast<QTimerEvent*>(e)->timerId() == fTimerId) {
        commitPendingCommands();
    }
    return QObject::event(e);
}

}  // namespace internal
}  // namespace qTQADM
