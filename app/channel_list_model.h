// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/form_state.h"

#include <QAbstractTableModel>

namespace zq::app {

// The channel list ListView1 as a table over the rows the form state holds: the row title and
// the six value cells. The view keeps no copy of the texts; the window tells the model which
// rows changed.
class ChannelListModel final : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit ChannelListModel(const editor::FormState& form, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Row 1..16 of the form state was redrawn.
    void rowChanged(int row);

  private:
    const editor::FormState& form_;
};

}  // namespace zq::app
