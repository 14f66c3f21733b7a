// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace zq::files {

// Text in GBK, the Chinese ANSI code page (936) in which configuration files keep their texts.
// Both directions give the same bytes and characters on every system: Linux asks Qt's converter
// (ICU), Windows the system's code page 936, and the few places where those two would differ
// are settled here.

// The bytes of `text`. A character GBK cannot hold becomes one '?' (a surrogate pair, a lone
// surrogate, an unmapped character alike); the invisible formatting characters (soft hyphen,
// zero-width spaces and joiners, direction marks, variation selectors, the byte order mark:
// Unicode's default-ignorable code points) are left out, as is a lone high surrogate at the very
// end.
QByteArray encodeGbk(QStringView text);

// The text that `bytes` hold, NUL characters included, or nothing when they are not GBK: a lead
// byte without its trail byte, or a pair that names no character. The single byte 0x80 is the
// euro sign and 0xFF is U+F8F5.
std::optional<QString> decodeGbk(QByteArrayView bytes);

}  // namespace zq::files
