// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace zq::cli {

// Terminal columns a text takes: East Asian wide characters (the Chinese texts) take two.
int displayWidth(const QString& text);

// Rows of cells as aligned text: each column as wide as its widest cell plus two blanks,
// the last cell of a row not padded. NUL characters of never-assigned fields show as blanks,
// other control characters as '?'.
QString alignColumns(const std::vector<QStringList>& rows);

}  // namespace zq::cli
