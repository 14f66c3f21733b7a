// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/channel_list_model.h"

#include "i18n/shown_text.h"
#include "model/value_lists.h"

namespace zq::app {

using i18n::shownText;

ChannelListModel::ChannelListModel(const editor::FormState& form, QObject* parent)
    : QAbstractTableModel(parent), form_(form) {}

int ChannelListModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: only the invisible root has rows. It always has model::kRowsPerView of
    // them, whatever the form state holds.
    return parent.isValid() ? 0 : model::kRowsPerView;
}

int ChannelListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(model::kChannelColumnTitles.size());
}

QVariant ChannelListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    // Model rows count from 0 and the form state's rows count from 1, so model row 0 shows
    // listRow(1).
    const editor::ListRow& row = form_.listRow(index.row() + 1);
    if (index.column() == 0) return row.title;
    // Column 0 is the row title. Column n maps to cell n-1, and at() throws if the header has more
    // titles than the row has cells.
    return row.cells.at(static_cast<std::size_t>(index.column() - 1));
}

QVariant ChannelListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount())
        return {};
    return shownText(model::kChannelColumnTitles.at(static_cast<std::size_t>(section)).toString());
}

void ChannelListModel::rowChanged(int row) {
    // The row given is the form state's, counted from 1. For example, row 3 repaints model row 2
    // across every column, for the display role only.
    emit dataChanged(index(row - 1, 0), index(row - 1, columnCount() - 1), {Qt::DisplayRole});
}

}  // namespace zq::app
