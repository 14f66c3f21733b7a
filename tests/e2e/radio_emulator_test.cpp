// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/radio_emulator.h"

#include <gtest/gtest.h>

using namespace zq::sim;

namespace {

// QByteArray::fromHex skips characters that are not hex digits, so the spaced strings used
// throughout read as plain byte lists.
QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

// The complete handshake: a healthy radio answers it with two 06 bytes, one after the word and one
// after the closing 06.
const QByteArray kHandshake = hex("02") + "PROGRAM" + hex("02 06");

// Bytes sent one at a time 10 ms apart, as the utility does; all answers together.
class Utility {
  public:
    // Holds a reference only, so the radio must outlive the Utility.
    explicit Utility(RadioEmulator& radio) : radio_(radio) {}

    // Each byte is stamped with the current time, and the time then moves on 10 ms. For example,
    // four bytes sent from 5000 are stamped 5000, 5010, 5020 and 5030, and now_ is left at 5040
    // for the next call.
    QByteArray send(const QByteArray& bytes) {
        QByteArray answers;
        for (const char byte : bytes) {
            answers += radio_.receive(static_cast<std::uint8_t>(byte), now_);
            now_ += 10;
        }
        return answers;
    }
    // Adds a gap with no bytes, which lets a test go past the emulator's frame gap.
    void pause(std::uint32_t ms) { now_ += ms; }

  private:
    RadioEmulator& radio_;
    std::uint32_t now_ = 5000;
};

// Builds 'R', the address high byte then low byte, and a length of 8. For example, 0x0100 gives 52
// 01 00 08.
QByteArray readRequest(int address) {
    return QByteArray("R") + char(address >> 8) + char(address & 0xFF) + char(8);
}

// Uses the same header with 'W'. The length byte is 8 whatever the size of data, so callers pass
// eight data bytes.
QByteArray writeFrame(int address, const QByteArray& data) {
    return QByteArray("W") + char(address >> 8) + char(address & 0xFF) + char(8) + data;
}

// Copies length bytes of the emulator's image starting at address, with no bounds check of its
// own.
QByteArray memory(const RadioEmulator& radio, int address, int length = 8) {
    return QByteArray(reinterpret_cast<const char*>(radio.image().data()) + address, length);
}

}  // namespace

TEST(RadioEmulator, HandshakeAnswersTheWordAndTheFinalAck) {
    RadioEmulator radio;
    Utility utility(radio);
    // Nothing before a handshake gets an answer.
    EXPECT_EQ(utility.send(readRequest(0x10) + hex("06 15") + "PROGRAM"), "");
    EXPECT_FALSE(radio.inProgrammingMode());

    // The word earns the first 06, the 02 after it earns nothing, and only the final 06 completes
    // programming mode.
    EXPECT_EQ(utility.send(hex("02") + "PROGRAM"), hex("06"));
    EXPECT_EQ(utility.send(hex("02")), "");
    EXPECT_EQ(utility.send(hex("06")), hex("06"));
    EXPECT_TRUE(radio.inProgrammingMode());
    EXPECT_EQ(radio.handshakes(), 1);
}

TEST(RadioEmulator, BrokenHandshakesDoNotEnterProgrammingMode) {
    // The cases are a wrong letter in the word, a missing 02, 15 in place of the final 06, and a
    // missing leading 02.
    const QByteArray cases[] = {
        hex("02") + "PROGRAX" + hex("02 06"),
        hex("02") + "PROGRAM" + hex("06"),
        hex("02") + "PROGRAM" + hex("02 15"),
        QByteArray("PROGRAM") + hex("02 06"),
    };
    for (const QByteArray& bytes : cases) {
        // A fresh radio for each case, so no case inherits another's state.
        RadioEmulator radio;
        Utility(radio).send(bytes);
        EXPECT_FALSE(radio.inProgrammingMode()) << bytes.toHex().data();
    }
}

TEST(RadioEmulator, AnInterruptedHandshakeCanStartOver) {
    // Each case breaks off part-way, either mid-word, before the closing bytes, or with a doubled
    // 02, and then a full handshake must still succeed.
    const QByteArray cases[] = {
        hex("02") + "PROG" + kHandshake,
        hex("02") + "PROGRAM" + kHandshake,
        hex("02") + "PROGRAM" + hex("02") + kHandshake,
        hex("02 02") + "PROGRAM" + hex("02 06"),
    };
    for (const QByteArray& bytes : cases) {
        RadioEmulator radio;
        Utility(radio).send(bytes);
        EXPECT_TRUE(radio.inProgrammingMode()) << bytes.toHex().data();
    }
}

TEST(RadioEmulator, ReadsAndWritesBlocks) {
    RadioEmulator radio;
    Utility utility(radio);
    utility.send(kHandshake);

    // A read is answered by echoing the header as a 'W' frame, followed by the eight bytes from
    // memory.
    EXPECT_EQ(utility.send(readRequest(0x0010)), hex("57 00 10 08") + memory(radio, 0x0010));
    EXPECT_EQ(utility.send(hex("06")), hex("06"));

    const QByteArray data = hex("00 25 61 13 00 25 61 13");
    EXPECT_EQ(utility.send(writeFrame(0x0100, data)), hex("06"));
    EXPECT_EQ(memory(radio, 0x0100), data);
    EXPECT_EQ(utility.send(readRequest(0x0100)), hex("57 01 00 08") + data);
    // Three blocks: both reads and the write count, while the ACK exchange does not.
    EXPECT_EQ(radio.blocksThisSession(), 3);

    // Data bytes that look like commands are data.
    const QByteArray tricky = hex("02 06 52 57 74 02 06 02");
    // 0x03F8 is the last block: 0x03F8 + 8 reaches the 1024-byte end exactly.
    EXPECT_EQ(utility.send(writeFrame(0x03F8, tricky)), hex("06"));
    EXPECT_EQ(memory(radio, 0x03F8), tricky);
    EXPECT_TRUE(radio.inProgrammingMode());
}

TEST(RadioEmulator, RefusesFramesOutsideTheMemory) {
    RadioEmulator radio;
    Utility utility(radio);
    utility.send(kHandshake);
    // 0x03FC + 8 passes the end and gets 15. A zero length and a 0x20 length are refused as well.
    EXPECT_EQ(utility.send(hex("52 03 FC 08")), hex("15"));
    EXPECT_EQ(utility.send(hex("52 00 00 00")), hex("15"));
    EXPECT_EQ(utility.send(hex("57 00 00 20")), hex("15"));
    // The last in-range block is answered in full: 4 header bytes plus 8 data bytes make 12.
    EXPECT_EQ(utility.send(hex("52 03 F8 08")).size(), 12);
}

TEST(RadioEmulator, DefaultImageLooksLikeAProgrammedRadio) {
    RadioEmulator radio;
    EXPECT_EQ(memory(radio, 0x0000, 16), QByteArray(16, '\xFF'));
    EXPECT_EQ(memory(radio, 0x0010), hex("00 25 01 40 00 25 01 40"));  // CH01 400.125
    EXPECT_EQ(memory(radio, 0x03B0, 1), hex("FF"));                    // scan off
    EXPECT_EQ(memory(radio, 0x03D0), hex("00 00 F8 37 30 31 33 50"));  // 400-420 MHz
    EXPECT_EQ(memory(radio, 0x0280, 16), hex("01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10"));
}

TEST(RadioEmulator, CalibrationTestCommands) {
    RadioEmulator radio;
    Utility utility(radio);
    utility.send(kHandshake);
    struct Step {
        const char* command;
        QByteArray answer;
    };
    // The held values for 'b' and 'c' are set to 255 and 0 so that raising 'b' and lowering 'c'
    // hit the edges. 'a' keeps its default.
    radio.setHeldValue('c', 0);
    radio.setHeldValue('b', 255);
    // Each command is 't', a parameter letter, an operation digit and a final '4'. Going by the
    // answers, 1 reports the value, 2 raises it by one up to 255, 3 lowers it by one down to 0,
    // and 4 stores and reports it.
    const Step steps[] = {
        {"tf14", "tf"},
        {"ttf14", "tf"},            // the frequency step's doubled "t"
        {"ta14", hex("74 2F 28")},  // power 143
        {"ta24", hex("74 20 29")},  // 144
        {"ta34", hex("74 2F 28")},  // 143
        {"ta44", hex("74 2F 28")},  // stored
        {"tb24", hex("74 3F 3F")},  // battery stays at 255
        {"tc14", hex("74 50 50")},  // squelch 0
        {"tc34", hex("74 50 50")},  // stays at 0
        {"tc24", hex("74 51 50")},  // 1
        {"tx14", ""},               // no such parameter
        {"ta54", ""},               // no such operation
        {"ta13", ""},               // wrong last byte
    };
    for (const auto& step : steps)
        EXPECT_EQ(utility.send(step.command), step.answer) << step.command;
    // 'a' went 143, 144, 143, so its net change is zero. Only 'a' was stored with operation 4, so
    // 'b' has no stored value.
    EXPECT_EQ(radio.heldValue('a'), 143);
    EXPECT_EQ(radio.storedValue('a'), 143);
    EXPECT_EQ(radio.storedValue('b'), std::nullopt);
    EXPECT_EQ(radio.heldValue('c'), 1);
    EXPECT_EQ(radio.blocksThisSession(), 0);  // test commands are no blocks
}

TEST(RadioEmulator, TestCommandsNeedProgrammingMode) {
    RadioEmulator radio;
    // Without a handshake, test commands get no answer.
    EXPECT_EQ(Utility(radio).send("ta14"), "");
}

TEST(RadioEmulator, LateBytesDropAHalfReceivedFrame) {
    RadioEmulator radio;
    Utility utility(radio);
    utility.send(kHandshake);
    // A header and two of the eight data bytes, then silence.
    utility.send(hex("57 01 00 08 11 22"));  // a write abandoned half-way
    utility.pause(RadioEmulator::kFrameGapMs + 1);
    // After the gap the stale bytes are dropped, so the handshake is read fresh and earns its two
    // 06 bytes.
    EXPECT_EQ(utility.send(kHandshake), hex("06 06"));
    // The abandoned write left 0x0100 untouched, and it still reads as FF.
    EXPECT_EQ(utility.send(readRequest(0x0100)), hex("57 01 00 08 FF FF FF FF FF FF FF FF"));
}

TEST(RadioEmulator, Faults) {
    struct Case {
        const char* what;
        RadioFaults faults;
        QByteArray expected;  // answers to the handshake, then to a write, a read and their ACK
    };
    const QByteArray data = hex("11 22 33 44 55 66 77 88");
    // This is what the read returns when the write has landed.
    const QByteArray readBack = hex("57 01 00 08") + data;  // an empty slot before the write
    const auto withBadByte = [] {
        RadioFaults f;
        f.badBytes[0x0102] = 0xA5;
        return f;
    };
    // Applies a setter to default faults, so each case changes one field only.
    const auto with = [](auto set) {
        RadioFaults f;
        set(f);
        return f;
    };
    // Blocks are counted from 1 within a session, so the write is block 1 and the read is block 2.
    // For example, NAK at block 1 refuses the write, and the read then shows FF. The stop cases
    // also leave the final 06 unanswered.
    const Case cases[] = {
        {"none", {}, hex("06 06 06") + readBack + hex("06")},
        {"silent", with([](RadioFaults& f) { f.silent = true; }), ""},
        {"stop after block 1", with([](RadioFaults& f) { f.stopAfterBlock = 1; }), hex("06 06 06")},
        {"stop after block 0", with([](RadioFaults& f) { f.stopAfterBlock = 0; }), hex("06 06")},
        {"NAK at block 1", with([](RadioFaults& f) { f.nakAtBlock = 1; }),
         hex("06 06 15 57 01 00 08 FF FF FF FF FF FF FF FF 06")},
        {"NAK at block 2", with([](RadioFaults& f) { f.nakAtBlock = 2; }), hex("06 06 06 15 06")},
        {"short block 1", with([](RadioFaults& f) { f.shortAtBlock = 1; }),
         hex("06 06") + readBack + hex("06")},
        {"short block 2", with([](RadioFaults& f) { f.shortAtBlock = 2; }),
         hex("06 06 06") + readBack.left(6) + hex("06")},
        {"bad byte", withBadByte(), hex("06 06 06 57 01 00 08 11 22 A5 44 55 66 77 88 06")},
    };
    for (const auto& c : cases) {
        // Each case gets a new emulator on the default image with only its faults.
        RadioEmulator radio(defaultImage(), c.faults);
        Utility utility(radio);
        QByteArray answers = utility.send(kHandshake);
        answers += utility.send(writeFrame(0x0100, data));
        answers += utility.send(readRequest(0x0100));
        answers += utility.send(hex("06"));
        // The answers are compared as spaced hex text so that a failure prints readable bytes.
        EXPECT_EQ(answers.toHex(' ').toStdString(), c.expected.toHex(' ').toStdString()) << c.what;
    }
}

TEST(RadioEmulator, FaultsCountBlocksPerSession) {
    RadioFaults faults;
    faults.stopAfterBlock = 1;
    RadioEmulator radio(defaultImage(), faults);
    Utility utility(radio);
    for (int session = 0; session < 2; ++session) {
        // The second handshake restarts the block count. Block 1, the first read, is answered
        // again, and everything after it is silent.
        EXPECT_EQ(utility.send(kHandshake), hex("06 06"));
        EXPECT_EQ(utility.send(readRequest(0)).size(), 12);
        EXPECT_EQ(utility.send(readRequest(0) + hex("06") + "tf14"), "");
    }
    EXPECT_EQ(radio.handshakes(), 2);
}
