// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/radio_faults.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace zq::sim {

// What the command line of zq572-sim asks for.
struct SimOptions {
    QString linkPath;   // --link PATH: a symbolic link to the terminal
    QString portName;   // --port COMn (Windows): the COM port to serve the radio on
    QString imagePath;  // --image FILE: the memory to start from
    bool demo = false;  // --demo: start as the demo radio instead
    QString savePath;   // --save FILE: where the memory goes on exit
    QString tracePath;  // --trace FILE
    std::uint32_t replyDelayMs = 0;
    RadioFaults faults;
};

struct SimOptionsParse {
    SimOptions options;
    QString error;  // not empty: the command line is wrong, this says why
    bool helpRequested = false;
    bool versionRequested = false;
};

// `arguments` without the program name.
SimOptionsParse parseSimOptions(const QStringList& arguments);
QString simUsage();

}  // namespace zq::sim
