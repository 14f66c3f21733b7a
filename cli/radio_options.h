// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace zq::cli {

// The options of the commands that talk to a radio.
struct RadioOptions {
    QStringList ports;        // --port DEVICE, once per radio: a device path or COM1..COM4
    QString trace;            // --trace FILE (one file per radio when there are several)
    QString out;              // --out FILE.zml (read one radio only)
    QString outDir;           // --out-dir DIR (read: one file per radio)
    bool verify = false;      // --verify (write only): read the radio back and compare
    bool allowEmpty = false;  // --allow-empty (write only): a configuration without channels
    bool force = false;       // --force (write only): values that stand in for codes a read
                              // could not decode
    QStringList files;
};

// Parses "--port DEVICE" (repeatable), "--trace FILE", "--out FILE", "--out-dir DIR" (also as
// --name=value), the switches "--verify", "--allow-empty" and "--force" and file names;
// nothing when an option is unknown or lacks its value, with the reason in `error`.
std::optional<RadioOptions> parseRadioOptions(const QStringList& arguments, QString& error);

}  // namespace zq::cli
