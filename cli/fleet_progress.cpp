// SPDX-License-Identifier: GPL-3.0-or-later
#include "fleet_progress.h"

#include "fleet/radio_outcome_text.h"
#include "text_columns.h"

namespace zq::cli {

namespace {
// Number of cells in a radio's progress bar; the transfer's value is scaled onto these 20
// characters.
constexpr int kBarWidth = 20;
}

// Each port gets one Line in the order given, so radio number i is the i-th port. portWidth_ ends
// as the widest port name shown, so every line's text starts in the same column. The first draw is
// made under the lock like every later one, since all of them write to err_.
FleetProgress::FleetProgress(QTextStream& err, bool enabled, const QStringList& ports)
    : err_(err), enabled_(enabled) {
    for (const QString& port : ports) {
        lines_.push_back(Line{port});
        portWidth_ = std::max(portWidth_, displayWidth(port));
    }
    std::lock_guard lock(mutex_);
    draw();
}

void FleetProgress::radioStatus(int radio, const QString& text) {
    std::lock_guard lock(mutex_);
    // at() throws std::out_of_range for a radio number outside the ports given to the constructor.
    lines_.at(static_cast<std::size_t>(radio)).status = text;
    draw();
}

void FleetProgress::radioProgress(int radio, int value, int maximum) {
    std::lock_guard lock(mutex_);
    Line& line = lines_.at(static_cast<std::size_t>(radio));
    line.value = value;
    line.maximum = maximum;
    draw();
}

void FleetProgress::radioFinished(int radio, const fleet::FleetRadio& result) {
    std::lock_guard lock(mutex_);
    // Once set, lineText shows this result in place of the bar or the status.
    lines_.at(static_cast<std::size_t>(radio)).result = fleetResultText(result);
    draw();
}

void FleetProgress::note(const QString& line) {
    std::lock_guard lock(mutex_);
    if (enabled_ && drawn_) {
        // Moves the cursor up over every radio line, to the start of the line, then erases to the
        // end of the screen, so the note lands where the block stood. drawn_ is cleared so that
        // the draw below does not move up a second time.
        err_ << "\x1b[" << lines_.size() << "A\r\x1b[J";
        drawn_ = false;
    }
    // The note is printed even when progress is not enabled; only the radio lines are kept off a
    // non-terminal.
    err_ << line << '\n';
    err_.flush();
    draw();
}

QString FleetProgress::lineText(const Line& line) const {
    // Pads the port to portWidth_ plus two spaces: with ports "/dev/ttyUSB0" (12 wide) and "COM1"
    // (4), COM1 is followed by 10 spaces.
    QString text = line.port + QString(portWidth_ - displayWidth(line.port) + 2, QLatin1Char(' '));
    if (!line.result.isEmpty()) return text + line.result;
    // With no maximum known yet only the status is shown; this also keeps the division below from
    // dividing by zero.
    if (line.maximum <= 0) return text + line.status;
    // Multiplies before dividing, and integer division rounds down: value 30 of 120 gives 20 * 30
    // / 120 = 5 '#' and 15 '.'.
    const int filled = kBarWidth * line.value / line.maximum;
    return text + QLatin1Char('[') + QString(filled, QLatin1Char('#')) +
           QString(kBarWidth - filled, QLatin1Char('.')) +
           QStringLiteral("] %1/%2 ").arg(line.value).arg(line.maximum) + line.status;
}

void FleetProgress::draw() {
    if (!enabled_) return;
    // After the first draw the cursor is moved back up by the line count, which never changes, so
    // each redraw overwrites the block in place.
    if (drawn_) err_ << "\x1b[" << lines_.size() << 'A';
    // "\x1b[K" erases whatever an earlier, longer text left at the end of the line.
    for (const Line& line : lines_) err_ << '\r' << lineText(line) << "\x1b[K\n";
    drawn_ = true;
    err_.flush();
}

QString fleetResultText(const fleet::FleetRadio& radio) {
    QString text = fleet::outcomeText(radio.outcome, i18n::Reader::CommandLine);
    // Adds the port's error in parentheses after the outcome text.
    if (!radio.portError.isEmpty()) text += QStringLiteral(" (%1)").arg(radio.portError);
    return text;
}

}  // namespace zq::cli
