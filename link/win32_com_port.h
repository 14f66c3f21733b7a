// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A COM port driven with plain synchronous Win32 calls, nothing else: no Qt, so that the same
// code serves the utility's link and the emulator, and can be tried alone. Windows only.

#include <cstdint>
#include <string>

namespace zq::link {

// The name CreateFileW needs for a port the user calls "COMn": "\\.\COMn" (the short name
// reaches only COM1..COM9). Any other name, "\\.\COM3" included, is used as it is.
std::wstring win32DevicePath(const std::wstring& name);

// What the system says about an error code, in the system's language, without the line break
// the system ends it with.
std::wstring win32ErrorText(unsigned long code);

// What a failed open means to the user.
enum class Win32OpenFailure {
    Missing,  // no such port: the cable is not plugged in
    Busy,     // another program has it
    Other,
};
Win32OpenFailure classifyOpenError(unsigned long code);

class Win32ComPort {
  public:
    Win32ComPort() = default;
    ~Win32ComPort();

    Win32ComPort(const Win32ComPort&) = delete;
    Win32ComPort& operator=(const Win32ComPort&) = delete;

    // Opens the port for this program alone, at 9600 8N1 binary without flow control, DTR on
    // and RTS off (programming cables draw their power from DTR), and makes reads return at
    // once with what the driver holds. 0 on success, else the system's error code.
    unsigned long open(const std::wstring& name);
    void close();
    bool isOpen() const { return handle_ != nullptr; }

    // Hands one byte to the driver and returns; 0 on success, else the error code.
    unsigned long writeByte(std::uint8_t byte);
    // Hands bytes to the driver, one after the other as the line takes them; 0 on success.
    unsigned long writeBytes(const std::string& bytes);
    // Appends every byte the driver holds to `bytes`; 0 on success, else the error code. When
    // the driver holds none, waits up to `waitMs` for the first to come.
    unsigned long readWaiting(std::string& bytes, unsigned long waitMs = 0);

  private:
    void* handle_ = nullptr;  // a HANDLE; null while closed
    void* claim_ = nullptr;   // the port's named object while open (see open())
    unsigned long readWaitMs_ = 0;
};

}  // namespace zq::link
