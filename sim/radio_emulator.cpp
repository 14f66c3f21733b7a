// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/radio_emulator.h"

#include "codec/memory_map.h"

#include <algorithm>

namespace zq::sim {

namespace {

using codec::kAck;
using codec::kNak;
using codec::kProgramWord;
using codec::kStx;
constexpr std::uint8_t kRead = codec::kReadCommand;
constexpr std::uint8_t kWrite = codec::kWriteCommand;
constexpr std::uint8_t kTest = 't';
constexpr std::uint8_t kTestEnd = '4';
// The most data bytes one read or write frame may carry; a length byte of 0 or above this gets a
// NAK.
constexpr int kMaxFrameLength = 16;
constexpr int kFrameHeader = 3;  // address high, address low, length

// Parameters with a held value, and the offset their reply adds to each nibble.
constexpr std::array<char, 3> kValueParameters{'a', 'b', 'c'};
// testReply adds these offsets to each half of the held value. Low half first: value 0x3A for 'a'
// gives 0x0A+0x20=0x2A, then 0x03+0x20=0x23.
constexpr std::array<std::uint8_t, 3> kNibbleOffsets{0x20, 0x30, 0x50};

// Position of the parameter in kValueParameters, or -1 for any other character ('f' included).
int parameterIndex(char parameter) {
    const auto* it = std::find(kValueParameters.begin(), kValueParameters.end(), parameter);
    return it == kValueParameters.end() ? -1 : static_cast<int>(it - kValueParameters.begin());
}

// A test command's first byte: 'f', or one of the parameters with a held value.
bool isTestParameter(std::uint8_t byte) {
    return byte == 'f' || parameterIndex(char(byte)) >= 0;
}
bool isTestOperation(std::uint8_t byte) {
    return byte >= '1' && byte <= '4';
}

// Builds a reply from raw byte values without going through text.
QByteArray bytes(std::initializer_list<std::uint8_t> list) {
    QByteArray out;
    for (const std::uint8_t b : list) out.append(static_cast<char>(b));
    return out;
}

}  // namespace

RadioEmulator::RadioEmulator(RadioImage image, RadioFaults faults)
    : image_(image), faults_(std::move(faults)) {}

// True in every state after a completed handshake, and false while idle or part way through a
// handshake.
bool RadioEmulator::inProgrammingMode() const {
    return state_ == State::Ready || state_ == State::ReadFrame || state_ == State::WriteFrame ||
           state_ == State::TestCommand;
}

// nullopt for a parameter that has no held value, such as 'f'.
std::optional<std::uint8_t> RadioEmulator::heldValue(char parameter) const {
    const int index = parameterIndex(parameter);
    if (index < 0) return std::nullopt;
    return held_[static_cast<std::size_t>(index)];
}

std::optional<std::uint8_t> RadioEmulator::storedValue(char parameter) const {
    const int index = parameterIndex(parameter);
    if (index < 0) return std::nullopt;
    return stored_[static_cast<std::size_t>(index)];
}

// Ignores parameters that have no held value.
void RadioEmulator::setHeldValue(char parameter, std::uint8_t value) {
    const int index = parameterIndex(parameter);
    if (index >= 0) held_[static_cast<std::size_t>(index)] = value;
}

// Feeds the bytes one at a time and joins the answers in the order the bytes caused them.
QByteArray RadioEmulator::receive(QByteArrayView data, std::uint32_t nowMs) {
    QByteArray reply;
    for (const char byte : data) reply += receive(static_cast<std::uint8_t>(byte), nowMs);
    return reply;
}

// With the silent fault nothing is processed, not even the gap timing. The gap is computed in
// unsigned arithmetic, so it stays correct when the millisecond clock wraps around.
QByteArray RadioEmulator::receive(std::uint8_t byte, std::uint32_t nowMs) {
    if (faults_.silent) return {};
    const bool late = nowMs - lastByteMs_ > kFrameGapMs;
    lastByteMs_ = nowMs;
    // A late byte drops a half-received frame or test command back to Ready, keeping the session.
    // A half-done handshake falls back to Idle. Ready itself is unchanged.
    if (late) {
        if (state_ == State::ReadFrame || state_ == State::WriteFrame ||
            state_ == State::TestCommand)
            state_ = State::Ready;
        else if (!inProgrammingMode())
            state_ = State::Idle;
    }
    QByteArray reply = step(byte);
    // A muted radio still runs every step, so its state and image move on, but it answers nothing
    // until the next handshake clears the mute.
    return muted_ ? QByteArray() : reply;
}

// Also clears the mute left by the stop-after-block fault, so a fresh handshake revives a radio
// that went quiet.
void RadioEmulator::beginHandshake() {
    state_ = State::ProgramWord;
    programWordMatched_ = 0;
    muted_ = false;
}

QByteArray RadioEmulator::step(std::uint8_t byte) {
    switch (state_) {
        case State::Idle:
            if (byte == kStx) beginHandshake();
            return {};
        case State::ProgramWord:
            // The program word is matched one byte at a time. A wrong byte sends the state to Idle
            // and is processed again there, so an STX among wrong bytes still starts a new
            // handshake.
            if (byte == static_cast<std::uint8_t>(kProgramWord[programWordMatched_])) {
                if (++programWordMatched_ < kProgramWord.size()) return {};
                state_ = State::AwaitSecondStx;
                return bytes({kAck});
            }
            state_ = State::Idle;
            return step(byte);
        case State::AwaitSecondStx:
            state_ = byte == kStx ? State::AwaitFinalAck : State::Idle;
            return {};
        case State::AwaitFinalAck:
            // The block counter restarts here, so the block numbers used by the faults count
            // frames from each handshake.
            if (byte == kAck) {
                state_ = State::Ready;
                ++handshakes_;
                blocks_ = 0;
                return bytes({kAck});
            }
            // The STX before may have begun a fresh handshake rather than ended this one.
            if (byte == static_cast<std::uint8_t>(kProgramWord[0])) {
                // That earlier STX counts as this new handshake's start, and the current byte is
                // already the first byte of the program word, so matching resumes at the second.
                beginHandshake();
                programWordMatched_ = 1;
                return {};
            }
            state_ = State::Idle;
            return step(byte);
        case State::Ready:
            return stepCommand(byte);
        case State::ReadFrame:
            frame_.append(static_cast<char>(byte));
            // A read frame is only the three header bytes; the length byte says how much to send
            // back.
            if (frame_.size() < kFrameHeader) return {};
            state_ = State::Ready;
            return serveBlock(false);
        case State::WriteFrame: {
            frame_.append(static_cast<char>(byte));
            if (frame_.size() < kFrameHeader) return {};
            const int length = static_cast<std::uint8_t>(frame_[2]);
            if (length < 1 || length > kMaxFrameLength) {
                // The data that follows cannot be told from commands; the radio refuses the
                // frame now and ignores the rest as stray bytes.
                state_ = State::Ready;
                return serveBlock(true);
            }
            // Waits until the header plus length data bytes are in; with length 4 that is 7 bytes.
            if (frame_.size() < kFrameHeader + length) return {};
            state_ = State::Ready;
            return serveBlock(true);
        }
        case State::TestCommand:
            return stepTestCommand(byte);
    }
    return {};
}

// In Ready an ACK is echoed (a keep-alive), an STX restarts the handshake, and any other unknown
// byte is ignored without an answer.
QByteArray RadioEmulator::stepCommand(std::uint8_t byte) {
    switch (byte) {
        case kRead:
            state_ = State::ReadFrame;
            frame_.clear();
            return {};
        case kWrite:
            state_ = State::WriteFrame;
            frame_.clear();
            return {};
        case kTest:
            state_ = State::TestCommand;
            frame_.clear();
            return {};
        case kAck:
            return bytes({kAck});
        case kStx:
            beginHandshake();
            return {};
        default:
            return {};
    }
}

// A test command is three bytes after 't': a parameter, an operation '1' to '4', then '4'. "a 2 4"
// raises parameter a by one.
QByteArray RadioEmulator::stepTestCommand(std::uint8_t byte) {
    const bool fits = (frame_.size() == 0 && isTestParameter(byte)) ||
                      (frame_.size() == 1 && isTestOperation(byte)) ||
                      (frame_.size() == 2 && byte == kTestEnd);
    if (!fits) {
        // Not a test command after all ("t t f 1 4" starts over at the second "t").
        state_ = State::Ready;
        // The byte is processed again as a fresh command, so a 't' inside a broken test command
        // opens a new one.
        return stepCommand(byte);
    }
    frame_.append(static_cast<char>(byte));
    if (frame_.size() < 3) return {};
    state_ = State::Ready;
    return testReply(frame_[0], frame_[1]);
}

// Each read or write frame since the handshake gets the next block number, including frames
// refused for a bad length or address. With stopAfterBlock 3, blocks 1 to 3 are served and
// everything from block 4 on is muted.
QByteArray RadioEmulator::serveBlock(bool isWrite) {
    const int block = ++blocks_;
    if (faults_.stopAfterBlock && block > *faults_.stopAfterBlock) {
        muted_ = true;
        return {};
    }
    if (faults_.nakAtBlock == block) return bytes({kNak});

    const int address =
        (static_cast<std::uint8_t>(frame_[0]) << 8) | static_cast<std::uint8_t>(frame_[1]);
    const int length = static_cast<std::uint8_t>(frame_[2]);
    // A frame reaching past the end of the image gets a NAK and changes nothing.
    if (length < 1 || length > kMaxFrameLength || address + length > kImageSize)
        return bytes({kNak});

    QByteArray reply;
    if (isWrite) {
        for (int i = 0; i < length; ++i)
            image_[static_cast<std::size_t>(address + i)] =
                static_cast<std::uint8_t>(frame_[kFrameHeader + i]);
        reply = bytes({kAck});
    } else {
        reply = readReply(address, length);
    }
    // Truncates to shortReplyLength, limited to 0 and one less than the full reply. A 16-byte read
    // reply is 20 bytes; asking for 25 still yields 19.
    if (faults_.shortAtBlock == block)
        reply.truncate(
            std::min<qsizetype>(std::max(faults_.shortReplyLength, 0), reply.size() - 1));
    return reply;
}

// Echoes the write command byte and the three header bytes, then the data. A bad-byte fault
// replaces a value only in the reply; the image itself is unchanged.
QByteArray RadioEmulator::readReply(int address, int length) const {
    QByteArray reply = bytes({kWrite});
    reply.append(frame_.left(kFrameHeader));
    for (int i = 0; i < length; ++i) {
        const int at = address + i;
        const auto bad = faults_.badBytes.find(at);
        const std::uint8_t value =
            bad != faults_.badBytes.end() ? bad->second : image_[static_cast<std::size_t>(at)];
        reply.append(static_cast<char>(value));
    }
    return reply;
}

// '2' and '3' move the held value by one and stop at 0 and 255. '4' stores it. '1' only reports
// it. Parameter 'f' always gets the same two-byte answer.
QByteArray RadioEmulator::testReply(char parameter, char operation) {
    if (parameter == 'f') return bytes({kTest, 'f'});
    const auto index = static_cast<std::size_t>(parameterIndex(parameter));
    std::uint8_t& value = held_[index];
    switch (operation) {
        case '2':
            if (value < 0xFF) ++value;
            break;
        case '3':
            if (value > 0) --value;
            break;
        case '4':
            stored_[index] = value;
            break;
        default:
            break;
    }
    const std::uint8_t offset = kNibbleOffsets[index];
    return bytes({kTest, static_cast<std::uint8_t>((value & 0x0F) + offset),
                  static_cast<std::uint8_t>((value >> 4) + offset)});
}

}  // namespace zq::sim
