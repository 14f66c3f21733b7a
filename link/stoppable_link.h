// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/clock.h"
#include "link/serial_link.h"

namespace zq::link {

// A link and its clock that a conversation can be stopped on between two bytes: once stop() is
// called nothing more is sent or taken and every pause ends at once, so that the conversation
// runs out through its own failure path in an instant. Until then everything passes through.
// The stop lasts until resume().
class StoppableLink final : public SerialLink {
  public:
    StoppableLink(SerialLink& inner, Clock& clock) : inner_(inner), clock_(*this, clock) {}
    StoppableLink(const StoppableLink&) = delete;
    StoppableLink& operator=(const StoppableLink&) = delete;

    void stop() { stopped_ = true; }
    void resume() { stopped_ = false; }
    bool stopped() const { return stopped_; }
    // The pauses of conversations on this link.
    Clock& clock() { return clock_; }

    bool open() override { return !stopped_ && inner_.open(); }
    void close() override { inner_.close(); }
    bool isOpen() const override { return inner_.isOpen(); }
    void setPortNumber(int n) override { inner_.setPortNumber(n); }
    bool sendByte(std::uint8_t byte) override { return !stopped_ && inner_.sendByte(byte); }
    QByteArray takeAll() override { return stopped_ ? QByteArray() : inner_.takeAll(); }

  private:
    class StoppableClock final : public Clock {
      public:
        StoppableClock(const StoppableLink& link, Clock& inner) : link_(link), inner_(inner) {}
        std::uint32_t tickCount() const override { return inner_.tickCount(); }
        void waitMs(int ms) override {
            if (!link_.stopped()) inner_.waitMs(ms);
        }

      private:
        const StoppableLink& link_;
        Clock& inner_;
    };

    SerialLink& inner_;
    StoppableClock clock_;
    bool stopped_ = false;
};

}  // namespace zq::link
