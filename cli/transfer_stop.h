// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stop_signals.h"
#include "terminal_progress.h"

#include "link/clock.h"
#include "link/serial_link.h"
#include "transfer/forwarding_observer.h"
#include "transfer/transfer_observer.h"

#include <QTextStream>

namespace zq::cli {

// What Ctrl+C and SIGTERM do while zq572ctl reads or writes a radio. While the radio's blocks
// are being written, stopping would leave it half-written: the first signal only says so and
// the write goes on; a second one stops it. At any other moment (the handshake, a read, the
// read-back of a verify) stopping harms nothing and happens at once. Either way the port is
// closed (and its locks let go) before the program ends.
//
// The transfer runs on link(), clock() and observer(); a signal is looked at before each byte
// and after each pause. Once stopped, the link sends and takes nothing and the pauses end at
// once, so that the transfer runs out through its own failure path in an instant; the failure
// message that follows from it is not shown.
class TransferStop {
  public:
    TransferStop(link::SerialLink& link, link::Clock& clock, TerminalProgress& progress,
                 QTextStream& err);
    TransferStop(const TransferStop&) = delete;
    TransferStop& operator=(const TransferStop&) = delete;

    link::SerialLink& link() { return link_; }
    link::Clock& clock() { return clock_; }
    transfer::TransferObserver& observer() { return observer_; }

    // Looks at the signals that arrived; true once the transfer is to stop.
    bool stopNow();
    // The signal that stopped it, 0 while it runs on.
    int stoppedBy() const { return stoppedBy_; }
    // After the transfer: what stopping it left, on stderr. Nothing when it was not stopped.
    void tellStopped();

  private:
    class Link final : public link::SerialLink {
      public:
        Link(TransferStop& stop, link::SerialLink& inner) : stop_(stop), inner_(inner) {}
        bool open() override { return !stop_.stopNow() && inner_.open(); }
        void close() override { inner_.close(); }
        bool isOpen() const override { return inner_.isOpen(); }
        void setPortNumber(int n) override { inner_.setPortNumber(n); }
        bool sendByte(std::uint8_t byte) override {
            return !stop_.stopNow() && inner_.sendByte(byte);
        }
        QByteArray takeAll() override { return stop_.stopNow() ? QByteArray() : inner_.takeAll(); }
        void note(const QString& text) override { inner_.note(text); }

      private:
        TransferStop& stop_;
        link::SerialLink& inner_;
    };

    class Clock final : public link::Clock {
      public:
        Clock(TransferStop& stop, link::Clock& inner) : stop_(stop), inner_(inner) {}
        std::uint32_t tickCount() const override { return inner_.tickCount(); }
        void waitMs(int ms) override {
            if (stop_.stopNow()) return;
            inner_.waitMs(ms);
            stop_.stopNow();
        }

      private:
        TransferStop& stop_;
        link::Clock& inner_;
    };

    // Follows the transfer's phases and keeps the messages of a stopped one to itself.
    class Observer final : public transfer::ForwardingObserver {
      public:
        Observer(TransferStop& stop, TerminalProgress& next)
            : ForwardingObserver(next), stop_(stop) {}
        void setStatusText(const QString& text) override;
        void hideProgress() override;
        void showFailure(const QString& message) override {
            if (stop_.stoppedBy_ == 0) next().showFailure(message);
        }
        void showNote(const QString& message) override {
            if (stop_.stoppedBy_ == 0) next().showNote(message);
        }

      private:
        TransferStop& stop_;
    };

    void stop(int signal);

    StopSignals signals_;
    link::SerialLink& port_;
    TerminalProgress& progress_;
    QTextStream& err_;
    Link link_;
    Clock clock_;
    Observer observer_;
    // The radio's blocks are being written: a stop now leaves it half-written.
    bool writingBlocks_ = false;
    bool warned_ = false;
    bool stoppedMidWrite_ = false;
    int stoppedBy_ = 0;
};

}  // namespace zq::cli
