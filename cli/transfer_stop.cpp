// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer_stop.h"

#include <csignal>

namespace zq::cli {

namespace {

// Any number other than SIGINT, SIGHUP or SIGQUIT is named SIGTERM.
QString signalName(int signal) {
    switch (signal) {
        case SIGINT:
            return QStringLiteral("Ctrl+C");
#ifndef _WIN32
        case SIGHUP:
            return QStringLiteral("SIGHUP");
        case SIGQUIT:
            return QStringLiteral("SIGQUIT");
#endif
        default:
            return QStringLiteral("SIGTERM");
    }
}

}  // namespace

TransferStop::TransferStop(link::SerialLink& link, link::Clock& clock, TerminalProgress& progress,
                           QTextStream& err)
    : port_(link),
      progress_(progress),
      err_(err),
      link_(*this, link),
      clock_(*this, clock),
      observer_(*this, progress) {}

void TransferStop::Observer::setStatusText(const QString& text) {
    // The write's status goes up once the radio has answered, just before its first block.
    stop_.writingBlocks_ = text == transfer::kWritingStatus;
    next().setStatusText(text);
}

void TransferStop::Observer::hideProgress() {
    stop_.writingBlocks_ = false;
    next().hideProgress();
}

bool TransferStop::stopNow() {
    // Once stopped, every later call answers true without taking signals, so the wrapping link and
    // clock stay inert.
    if (stoppedBy_ != 0) return true;
    for (const int signal : signals_.take()) {
        // warned_ is never reset, so only the first signal of the block writing is held back; a
        // second one, even one arriving in the same batch, stops.
        if (writingBlocks_ && !warned_) {
            warned_ = true;
            progress_.note(
                QStringLiteral("zq572ctl: %1: stopping now would leave the radio half-written; "
                               "the write goes on (%1 again stops it, and the radio must then "
                               "be written again)")
                    .arg(signalName(signal)));
            continue;
        }
        // Signals after this one in the same batch are dropped.
        stop(signal);
        return true;
    }
    return false;
}

void TransferStop::stop(int signal) {
    stoppedBy_ = signal;
    // Kept now because hideProgress clears writingBlocks_ before tellStopped runs.
    stoppedMidWrite_ = writingBlocks_;
    // Let go of the port at once; nothing more reaches the radio.
    port_.close();
}

void TransferStop::tellStopped() {
    if (stoppedBy_ == 0) return;
    // The bar's line is cleared first so that the message does not land on it.
    progress_.hideProgress();
    if (stoppedMidWrite_)
        err_ << "zq572ctl: stopped by " << signalName(stoppedBy_)
             << " in the middle of the write: the radio now holds a partial configuration and "
                "must be written again\n";
    else
        err_ << "zq572ctl: stopped by " << signalName(stoppedBy_) << '\n';
    err_.flush();
}

}  // namespace zq::cli
