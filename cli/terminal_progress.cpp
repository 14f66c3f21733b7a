// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal_progress.h"

#include "i18n/shown_text.h"

#include <algorithm>

namespace zq::cli {

using i18n::shownText;

namespace {
// The bar is always this many characters between its brackets, whatever the maximum; each
// character stands for maximum/34 units.
constexpr int kBarWidth = 34;
}

void TerminalProgress::showProgress(int maximum) {
    // A transfer after another (the verify's read after its write) starts from nothing.
    maximum_ = maximum;
    value_ = 0;
    visible_ = true;
    draw();
}

void TerminalProgress::setProgress(int value) {
    // A value past the maximum or below zero draws as a full or empty bar rather than running past
    // the 34 characters.
    value_ = std::clamp(value, 0, maximum_);
    draw();
}

void TerminalProgress::hideProgress() {
    if (!visible_) return;
    visible_ = false;
    if (enabled_) {
        // "\r" goes back to the line's start and ESC[K erases to its end, so the bar leaves no
        // trace; off a terminal nothing was drawn, so nothing is erased.
        err_ << "\r\x1b[K";
        err_.flush();
    }
}

void TerminalProgress::showFailure(const QString& message) {
    // The bar's line is erased first so that the message starts at column 0; draw() then puts the
    // bar back below it.
    if (enabled_ && visible_) err_ << "\r\x1b[K";
    err_ << shownText(message) << '\n';
    err_.flush();
    draw();
}

void TerminalProgress::note(const QString& line) {
    if (enabled_ && visible_) err_ << "\r\x1b[K";
    err_ << line << '\n';
    err_.flush();
    draw();
}

void TerminalProgress::draw() {
    // Nothing is drawn until showProgress gives a positive maximum, which also keeps the division
    // below from dividing by zero.
    if (!enabled_ || !visible_ || maximum_ <= 0) return;
    // Rounds down: 300 of 1000 gives 34*300/1000 = 10 '#' and 24 '.'.
    const int filled = kBarWidth * value_ / maximum_;
    err_ << '\r' << '[' << QString(filled, QLatin1Char('#'))
         << QString(kBarWidth - filled, QLatin1Char('.')) << "] " << value_ << '/' << maximum_
         << ' ' << shownText(status_) << "\x1b[K";
    err_.flush();
}

}  // namespace zq::cli
