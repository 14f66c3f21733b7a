// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fleet/fleet_run.h"

#include <QStringList>
#include <QTextStream>

#include <mutex>
#include <vector>

namespace zq::cli {

// A fleet's progress on a terminal: one line per radio, redrawn in place as any radio moves on.
// Off a terminal it stays silent, so that scripts see only the table at the end.
class FleetProgress final : public fleet::FleetObserver {
  public:
    FleetProgress(QTextStream& err, bool enabled, const QStringList& ports);

    void radioStatus(int radio, const QString& text) override;
    void radioProgress(int radio, int value, int maximum) override;
    void radioFinished(int radio, const fleet::FleetRadio& result) override;
    // One of the tool's own lines, above the radios' lines, which are drawn again below it.
    void note(const QString& line);

  private:
    struct Line {
        QString port;
        QString status;
        int value = 0;
        int maximum = 0;
        QString result;  // set once the radio has ended
    };

    void draw();
    QString lineText(const Line& line) const;

    std::mutex mutex_;
    QTextStream& err_;
    bool enabled_;
    bool drawn_ = false;
    int portWidth_ = 0;
    std::vector<Line> lines_;
};

// What became of one radio, in a word or in the transfer's own message (the same as for one
// radio), with why its port did not open when it did not.
QString fleetResultText(const fleet::FleetRadio& radio);

}  // namespace zq::cli
