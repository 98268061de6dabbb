// A selection model that, after a press in a multi-select list, holds the selection commands of the
// release back for the double-click interval plus 25 ms, so that a double click still sees the
// selection as it was before the click.
#pragma once

#include <QItemSelectionModel>

#include <utility>
#include <vector>

class QAbstractItemView;

namespace qTQADM {
namespace internal {

class TQADM_DelayedSelectionModel : public QItemSelectionModel {
    Q_OBJECT

public:
    explicit TQADM_DelayedSelectionModel(QAbstractItemView* view);
    ~TQADM_DelayedSelectionModel() override;

    using QItemSelectionModel::select;
    void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags flags) override;
    bool IsHolding() const { return fTimerId != 0; }

public slots:
    void beginPendingCommands();
    void commitPendingCommands();
    void discardPendingCommands();
    void clear() override;
    void reset() override;

protected:
    bool event(QEvent* event) override;

private:
    std::vector<std::pair<QItemSelection, QItemSelectionModel::SelectionFlags>> fPending;
    int fTimerId = 0;
};

}  // namespace internal
}  // namespace qTQADM
