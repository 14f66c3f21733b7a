// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/win32_com_port.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cwctype>

namespace zq::link {

namespace {

constexpr DWORD kBaudRate = CBR_9600;
// More than a second of the line at 9600 baud: one read usually takes all there is.
constexpr DWORD kReadChunk = 4096;

HANDLE handleOf(void* handle) {
    return static_cast<HANDLE>(handle);
}

// The error of the call that just failed. Never 0, which the callers take for success: a call
// that fails without saying why must not leave a port that seems open and has no handle.
DWORD failure() {
    const DWORD code = GetLastError();
    return code != 0 ? code : ERROR_GEN_FAILURE;
}

bool isComName(const std::wstring& name) {
    if (name.size() < 4 || name.size() > 7) return false;
    for (std::size_t i = 0; i < 3; ++i)
        if (std::towupper(name[i]) != L"COM"[i]) return false;
    for (std::size_t i = 3; i < name.size(); ++i)
        if (name[i] < L'0' || name[i] > L'9') return false;
    return name[3] != L'0';
}

// A read returns at once with what the driver holds, however little, or when it holds nothing,
// with the first byte to come within `waitMs` (none: at once). A write waits only for the driver
// to take the bytes.
bool setTimeouts(HANDLE handle, DWORD waitMs) {
    COMMTIMEOUTS timeouts{};
    timeouts.ReadIntervalTimeout = MAXDWORD;
    timeouts.ReadTotalTimeoutMultiplier = waitMs == 0 ? 0 : MAXDWORD;
    timeouts.ReadTotalTimeoutConstant = waitMs;
    timeouts.WriteTotalTimeoutMultiplier = 0;
    timeouts.WriteTotalTimeoutConstant = 0;
    return SetCommTimeouts(handle, &timeouts) != 0;
}

// The radio's fixed settings. Binary, no parity check, no flow control of either kind, no
// character replaced or dropped, and an error on the line does not stop the port.
bool configure(HANDLE handle) {
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(handle, &dcb)) return false;
    dcb.BaudRate = kBaudRate;
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    dcb.fBinary = TRUE;
    dcb.fParity = FALSE;
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fTXContinueOnXoff = TRUE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.fErrorChar = FALSE;
    dcb.fNull = FALSE;
    dcb.fRtsControl = RTS_CONTROL_DISABLE;
    dcb.fAbortOnError = FALSE;
    if (!SetCommState(handle, &dcb)) return false;

    return setTimeouts(handle, 0);
}

// Windows gives a COM port to one program at a time, and refuses every other open with
// ERROR_ACCESS_DENIED. Wine does not: it lets a second program open a port already open. The
// port is also claimed by a named object for as long as it is open, which any copy of this
// program sees (under Wine, those in the same prefix), so that two of them never talk to one
// radio at once there either. Null with ERROR_SHARING_VIOLATION when another has the claim.
HANDLE claimPort(const std::wstring& devicePath) {
    std::wstring name = L"Local\\zq572-port-";
    for (const wchar_t c : devicePath)
        name += c == L'\\' ? L'/' : static_cast<wchar_t>(std::towupper(c));
    const HANDLE claim = CreateMutexW(nullptr, FALSE, name.c_str());
    if (claim != nullptr && GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(claim);
        SetLastError(ERROR_SHARING_VIOLATION);
        return nullptr;
    }
    return claim;
}

}  // namespace

Win32OpenFailure classifyOpenError(unsigned long code) {
    switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_BAD_NETPATH:
        case ERROR_INVALID_NAME:
            return Win32OpenFailure::Missing;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
            return Win32OpenFailure::Busy;
        default:
            return Win32OpenFailure::Other;
    }
}

std::wstring win32DevicePath(const std::wstring& name) {
    return isComName(name) ? L"\\\\.\\" + name : name;
}

std::wstring win32ErrorText(unsigned long code) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text =
        length > 0 && buffer ? std::wstring(buffer, length) : L"error " + std::to_wstring(code);
    if (buffer) LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
        text.pop_back();
    return text;
}

Win32ComPort::~Win32ComPort() {
    close();
}

unsigned long Win32ComPort::open(const std::wstring& name) {
    if (isOpen()) return 0;
    const std::wstring path = win32DevicePath(name);
    const HANDLE claim = claimPort(path);
    if (claim == nullptr) return failure();
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE || !configure(handle)) {
        const DWORD error = failure();
        if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
        CloseHandle(claim);
        return error;
    }
    handle_ = handle;
    claim_ = claim;
    readWaitMs_ = 0;
    return 0;
}

void Win32ComPort::close() {
    if (!isOpen()) return;
    CloseHandle(handleOf(handle_));
    CloseHandle(handleOf(claim_));
    handle_ = nullptr;
    claim_ = nullptr;
}

unsigned long Win32ComPort::writeByte(std::uint8_t byte) {
    if (!isOpen()) return ERROR_INVALID_HANDLE;
    DWORD written = 0;
    if (!WriteFile(handleOf(handle_), &byte, 1, &written, nullptr)) return failure();
    return written == 1 ? 0 : ERROR_WRITE_FAULT;
}

unsigned long Win32ComPort::writeBytes(const std::string& bytes) {
    if (!isOpen()) return ERROR_INVALID_HANDLE;
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        DWORD written = 0;
        if (!WriteFile(handleOf(handle_), bytes.data() + sent,
                       static_cast<DWORD>(bytes.size() - sent), &written, nullptr))
            return failure();
        if (written == 0) return ERROR_WRITE_FAULT;
        sent += written;
    }
    return 0;
}

unsigned long Win32ComPort::readWaiting(std::string& bytes, unsigned long waitMs) {
    if (!isOpen()) return ERROR_INVALID_HANDLE;
    if (waitMs != readWaitMs_) {
        if (!setTimeouts(handleOf(handle_), waitMs)) return failure();
        readWaitMs_ = waitMs;
    }
    char chunk[kReadChunk];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(handleOf(handle_), chunk, kReadChunk, &got, nullptr)) return failure();
        bytes.append(chunk, got);
        if (got < kReadChunk) return 0;
    }
}

}  // namespace zq::link
