// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/radio_on_pty.h"

#include <gtest/gtest.h>

namespace zq::test_support {

// The thread starts only when open succeeded, so after a failure running() stays false.
QString RadioOnPty::start(const QString& linkPath) {
    const QString error = pty_.open(linkPath);
    if (error.isEmpty()) server_ = std::thread([this] { pty_.run(); });
    return error;
}

void RadioOnPty::stop() {
    pty_.requestStop();
    if (server_.joinable()) server_.join();
    // Closed only after the join, so the serving thread is done with the terminal first.
    pty_.close();
}

sim::RadioEmulator& RadioOnPty::emulator() {
    EXPECT_FALSE(running()) << "the emulator is looked at while its thread serves it";
    return radio_;
}

}  // namespace zq::test_support
