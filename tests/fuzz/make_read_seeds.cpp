// SPDX-License-Identifier: GPL-3.0-or-later
// Writes read_fuzz's starting corpus: whole reads of the radio emulator, each byte the utility
// sent answered as the emulator answered it, in read_script.h's form. Run again when the read's
// schedule or the emulator's answers change.
//
//     build-fuzz/tests/fuzz/make_read_seeds tests/fuzz/read_seeds
#include "link/link_session.h"
#include "link/port_selection.h"
#include "link/settings_file.h"
#include "link/testing/fake_radio_link.h"
#include "link/testing/virtual_clock.h"
#include "sim/demo_radio.h"
#include "sim/radio_emulator.h"
#include "tests/fuzz/read_script.h"
#include "transfer/read_from_radio.h"
#include "transfer/silent_observer.h"
#include "transfer/transfer_observer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using namespace zq;

// read_fuzz's input: the form the read goes into (0 the start-up form, 1 one in use), then the
// script of a read of `radio`.
QByteArray scriptOfRead(std::uint8_t form, sim::RadioEmulator radio, std::uint8_t paceByte,
                        transfer::TransferResult expected) {
    QByteArray script = QByteArray(1, char(form)) + fuzz::ReadScript::start(paceByte);
    const fuzz::ReadScript::Pace pace = fuzz::ReadScript(&paceByte, 1).pace();
    link::testing::VirtualClock clock;
    link::testing::FakeRadioLink link(clock, [&](std::uint8_t byte, std::uint32_t atMs) {
        const QByteArray answer = radio.receive(byte, atMs);
        fuzz::ReadScript::append(script, answer);
        return answer;
    });
    link.setReplyLatency(pace.firstByteMs, pace.perByteMs);
    link::LinkSession session{link, clock};
    const QTemporaryDir dir;
    link::PortSelection ports{link::SettingsFile({dir.path(), dir.path()})};
    transfer::SilentObserver observer;
    if (transfer::readFromRadio(session, ports, observer).result != expected) {
        std::fprintf(stderr, "a read of the emulator did not end as expected\n");
        std::exit(1);
    }
    return script;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_read_seeds FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    folder.mkpath(QStringLiteral("."));
    using transfer::TransferResult;
    sim::RadioFaults stopping;
    stopping.stopAfterBlock = 40;
    const struct {
        const char* name;
        QByteArray script;
    } seeds[] = {
        // The erased radio, answering at once, read into a form in use: scan goes off, the
        // band changes.
        {"erased", scriptOfRead(1, sim::RadioEmulator(), 0, TransferResult::Success)},
        // The demo radio at 9600 baud, 2 ms before each answer, read at start-up: the band
        // changes.
        {"demo",
         scriptOfRead(0, sim::RadioEmulator(sim::demoImage()), 0x05, TransferResult::Success)},
        // The demo radio falling silent in the middle of the channels.
        {"demo-stops", scriptOfRead(1, sim::RadioEmulator(sim::demoImage(), stopping), 0,
                                    TransferResult::ConnectionError)},
    };
    for (const auto& seed : seeds) {
        QFile file(folder.filePath(QString::fromLatin1(seed.name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(seed.script) != seed.script.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
