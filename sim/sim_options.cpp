// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/sim_options.h"

#include <optional>

namespace zq::sim {

namespace {

// A number written in decimal or, with 0x in front, in hexadecimal.
std::optional<long long> number(const QString& text) {
    // The prefix is matched in either case, so "0X1F" gives 31; an empty text, a bare "0x" and a
    // sign before the prefix ("-0x5", then parsed as decimal) all fail.
    bool ok = false;
    const long long value = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
                                ? text.mid(2).toLongLong(&ok, 16)
                                : text.toLongLong(&ok, 10);
    return ok ? std::optional<long long>(value) : std::nullopt;
}

// Both bounds are inclusive, and an out-of-range number fails like an unreadable one; the bounds
// passed in this file all fit an int, so the cast keeps the value.
std::optional<int> numberIn(const QString& text, long long low, long long high) {
    const auto value = number(text);
    if (!value || *value < low || *value > high) return std::nullopt;
    return static_cast<int>(*value);
}

// What the radio is played on, and how it is reached.
#ifdef Q_OS_WIN
constexpr char kUsageHead[] =
    "Usage: zq572-sim --port COMn [options]\n"
    "Plays a ZQ-572 radio on a COM port until interrupted. Windows has no pseudo-terminals:\n"
    "the port is one end of a null-modem pair (a pair of virtual COM ports, or two ports\n"
    "and a null-modem cable), and the utility opens the other end.\n"
    "\n"
    "Options:\n"
    "  --port COMn          the COM port to answer on (required)\n";
#else
// Only this head differs between systems; the option list below is shared.
constexpr char kUsageHead[] =
    "Usage: zq572-sim [options]\n"
    "Plays a ZQ-572 radio on a pseudo-terminal until interrupted.\n"
    "\n"
    "Options:\n"
    "  --link PATH          put a symbolic link to the terminal at PATH\n";
#endif

// The options every system has.
constexpr char kUsageOptions[] =
    "  --image FILE         start from this 1024-byte memory image\n"
    "  --demo               start as a demo radio instead: eight business channels in\n"
    "                       450-470 MHz with tones, a repeater pair, scan with a priority\n"
    "                       channel\n"
    "  --save FILE          write the memory image to FILE on exit\n"
    "  --trace FILE         record every byte both ways with its time\n"
    "  --reply-delay MS     answer MS milliseconds after the byte that asks\n"
    "Faults (blocks are the read and write frames after a handshake, from 1):\n"
    "  --silent             answer nothing at all\n"
    "  --stop-after N       stop answering after block N\n"
    "  --nak-at N           answer block N with 0x15\n"
    "  --short-at N         cut block N's reply short\n"
    "  --short-length K     keep K bytes of that reply (default 6)\n"
    "  --bad-byte ADDR[=B]  read replies carry byte B (default 0xA5) at ADDR\n"
    "Numbers may be written in hexadecimal with 0x in front.\n"
    "\n"
    "  -h, --help           print this help and exit\n"
    "  -V, --version        print the program's version and exit\n";

}  // namespace

// The platform's head first, then the shared options.
QString simUsage() {
    return QLatin1String(kUsageHead) + QLatin1String(kUsageOptions);
}

// Options without a value are handled first; every other option takes the next argument as its
// value.
SimOptionsParse parseSimOptions(const QStringList& arguments) {
    SimOptionsParse result;
    SimOptions& options = result.options;
    // Returns a copy of the result, keeping the options parsed so far alongside the error.
    const auto fail = [&](const QString& why) {
        result.error = why;
        return result;
    };

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& name = arguments[i];
        // Help and version only set a flag and parsing goes on, so a later error is still reported
        // with the flag set.
        if (name == QLatin1String("-h") || name == QLatin1String("--help")) {
            result.helpRequested = true;
            continue;
        }
        if (name == QLatin1String("-V") || name == QLatin1String("--version")) {
            result.versionRequested = true;
            continue;
        }
        if (name == QLatin1String("--silent")) {
            options.faults.silent = true;
            continue;
        }
        if (name == QLatin1String("--demo")) {
            options.demo = true;
            continue;
        }
        // Reached by any name not handled above; as the last argument it cannot yet be told
        // whether the name is unknown or only lacks its value, as with a trailing "--bogus".
        if (i + 1 >= arguments.size())
            return fail(QStringLiteral("unknown option or missing value: %1").arg(name));
        // The next argument is taken as the value whatever it looks like: "--image --demo" sets
        // the image path to "--demo".
        const QString& value = arguments[++i];
        // Block numbers for the fault options run from 1 to 1000000.
        const auto block = [&]() { return numberIn(value, 1, 1000000); };

        // --link is accepted on every system; --port only on Windows, and elsewhere it ends in the
        // unknown-option branch. A repeated option keeps its last value.
        if (name == QLatin1String("--link")) {
            options.linkPath = value;
#ifdef Q_OS_WIN
        } else if (name == QLatin1String("--port")) {
            options.portName = value;
#endif
        } else if (name == QLatin1String("--image")) {
            options.imagePath = value;
        } else if (name == QLatin1String("--save")) {
            options.savePath = value;
        } else if (name == QLatin1String("--trace")) {
            options.tracePath = value;
        } else if (name == QLatin1String("--reply-delay")) {
            // For example "0x3E8" gives 1000 ms, while 60001 fails.
            const auto ms = numberIn(value, 0, 60000);
            if (!ms)
                return fail(QStringLiteral("--reply-delay wants 0..60000 ms, not %1").arg(value));
            options.replyDelayMs = static_cast<std::uint32_t>(*ms);
        } else if (name == QLatin1String("--stop-after")) {
            // Stopping after block 0 is the same as never answering a block.
            const auto n = numberIn(value, 0, 1000000);
            if (!n)
                return fail(QStringLiteral("--stop-after wants a block number, not %1").arg(value));
            options.faults.stopAfterBlock = *n;
        } else if (name == QLatin1String("--nak-at")) {
            if (!block())
                return fail(
                    QStringLiteral("--nak-at wants a block number from 1, not %1").arg(value));
            // block() parses the same text again, giving the value just checked.
            options.faults.nakAtBlock = block();
        } else if (name == QLatin1String("--short-at")) {
            if (!block())
                return fail(
                    QStringLiteral("--short-at wants a block number from 1, not %1").arg(value));
            options.faults.shortAtBlock = block();
        } else if (name == QLatin1String("--short-length")) {
            // From 0 to 64 bytes; 0 keeps none of the cut reply.
            const auto k = numberIn(value, 0, 64);
            if (!k)
                return fail(QStringLiteral("--short-length wants 0..64 bytes, not %1").arg(value));
            options.faults.shortReplyLength = *k;
        } else if (name == QLatin1String("--bad-byte")) {
            // ADDR alone gives byte 0xA5: "0x10" puts 0xA5 at 16 and "16=0" puts 0 there; "1=2=3"
            // splits into three parts and fails, and "=5" fails on its empty address. A second
            // entry for the same address replaces the first.
            const auto parts = value.split(u'=');
            const auto address = numberIn(parts[0], 0, 0x3FF);
            const auto byte =
                parts.size() == 2 ? numberIn(parts[1], 0, 0xFF) : std::optional<int>(0xA5);
            if (parts.size() > 2 || !address || !byte)
                return fail(
                    QStringLiteral("--bad-byte wants ADDRESS[=BYTE] within the memory, not %1")
                        .arg(value));
            options.faults.badBytes[*address] = static_cast<std::uint8_t>(*byte);
        } else {
            // The value was already consumed, so "--foo bar" reports only "--foo".
            return fail(QStringLiteral("unknown option: %1").arg(name));
        }
    }
    // Checked after the loop, so the order in which the two options appear does not matter.
    if (options.demo && !options.imagePath.isEmpty())
        return fail(QStringLiteral("--demo and --image exclude each other"));
    return result;
}

}  // namespace zq::sim
