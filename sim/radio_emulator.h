// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/radio_faults.h"
#include "sim/radio_image.h"

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <cstdint>
#include <optional>

namespace zq::sim {

// The radio's side of the programming protocol as a pure state machine: one byte in, the bytes
// the radio answers out, with the time of arrival so that a half-received frame can be dropped.
//
// Before the handshake every byte is ignored, except STX starting the handshake:
//   STX "PROGRAM"  -> 06        (not examined by the utility)
//   STX            -> nothing
//   06             -> 06        programming mode; a new session begins
// In programming mode:
//   'R' hi lo n          -> 'W' hi lo n + n bytes of memory
//   'W' hi lo n + n data -> 06, the data stored
//   06                   -> 06 (the utility's acknowledgement of a reply)
//   't' p op '4'         -> test command: p 'f' answers "tf"; p 'a', 'b', 'c' (power,
//                           battery, squelch) answer 't', low nibble + k, high nibble + k of
//                           the held value (k = 0x20, 0x30, 0x50) after op '1' report, '2' raise,
//                           '3' lower (within 0..255) or '4' store
//   STX                  -> leaves programming mode and starts a new handshake
// A frame with n outside 1..16 or reaching past the memory is answered with 0x15. Other bytes
// between frames are ignored. A frame or handshake whose next byte is more than a second late
// is dropped, the way a radio resynchronises after an interrupted transfer.
class RadioEmulator {
  public:
    explicit RadioEmulator(RadioImage image = defaultImage(), RadioFaults faults = {});

    // One byte from the utility, arriving at `nowMs`; returns the radio's immediate answer.
    QByteArray receive(std::uint8_t byte, std::uint32_t nowMs);
    // Several bytes arriving together.
    QByteArray receive(QByteArrayView bytes, std::uint32_t nowMs);

    const RadioImage& image() const { return image_; }
    void setImage(const RadioImage& image) { image_ = image; }
    const RadioFaults& faults() const { return faults_; }
    void setFaults(RadioFaults faults) { faults_ = std::move(faults); }

    bool inProgrammingMode() const;
    // Completed handshakes, and blocks (read or write frames) of the current session.
    int handshakes() const { return handshakes_; }
    int blocksThisSession() const { return blocks_; }

    // Calibration values held for the parameters 'a' (power), 'b' (battery) and 'c' (squelch);
    // stored() is the value of the last store command, if any. Other letters give nothing.
    std::optional<std::uint8_t> heldValue(char parameter) const;
    std::optional<std::uint8_t> storedValue(char parameter) const;
    void setHeldValue(char parameter, std::uint8_t value);

    // A partial frame older than this is dropped when the next byte comes.
    static constexpr std::uint32_t kFrameGapMs = 1000;

  private:
    enum class State {
        Idle,
        ProgramWord,
        AwaitSecondStx,
        AwaitFinalAck,
        Ready,
        ReadFrame,
        WriteFrame,
        TestCommand,
    };

    QByteArray step(std::uint8_t byte);
    QByteArray stepCommand(std::uint8_t byte);
    QByteArray stepTestCommand(std::uint8_t byte);
    void beginHandshake();
    QByteArray serveBlock(bool isWrite);
    QByteArray readReply(int address, int length) const;
    QByteArray testReply(char parameter, char operation);

    RadioImage image_;
    RadioFaults faults_;
    State state_ = State::Idle;
    int programWordMatched_ = 0;
    QByteArray frame_;  // bytes of the frame in progress after its command byte
    std::uint32_t lastByteMs_ = 0;
    bool muted_ = false;
    int handshakes_ = 0;
    int blocks_ = 0;
    std::array<std::uint8_t, 3> held_{143, 120, 64};
    std::array<std::optional<std::uint8_t>, 3> stored_{};
};

}  // namespace zq::sim
