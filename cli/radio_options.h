#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace zq::cli {

// The options of the commands that talk to a radio.
struct RadioOptions {
    QString port;         // --port DEVICE: a device path or COM1..COM4
    QString trace;        // --trace FILE
    QString out;          // --out FILE.zml (read only)
    bool verify = false;  // --verify (write only): read the radio back and compare
    QStringList files;
};

// Parses "--port DEVICE", "--trace FILE", "--out FILE" (also as --name=value), the switch
// "--verify" and file names;
// nothing when an option is unknown or lacks its value, with the reason in `error`.
std::optional<RadioOptions> parseRadioOptions(const QStringList& arguments, QString& error);

}  // namespace zq::cli
