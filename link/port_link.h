// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The serial link of this system: the Win32 one on Windows, the serial port class's elsewhere.

#ifdef _WIN32
#include "link/win32_serial_link.h"
#else
#include "link/qserialport_link.h"
#endif

namespace zq::link {

#ifdef _WIN32
using PortLink = Win32SerialLink;
#else
using PortLink = QSerialPortLink;
#endif

}  // namespace zq::link
