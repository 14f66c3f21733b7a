// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Win32 pieces the storage functions share on Windows.

#include <QString>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>

namespace zq::storage::windows {

// A file handle, closed when it goes.
class Handle {
  public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
    ~Handle() { close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    // Takes `handle`, closing the one held before.
    void reset(HANDLE handle) {
        close();
        handle_ = handle;
    }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }
    // Closes it now; false (GetLastError set) when the close itself failed.
    bool close() {
        if (!valid()) return true;
        const HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return CloseHandle(handle) != 0;
    }

  private:
    HANDLE handle_;
};

// The path as the wide-character calls take it: absolute, with backslashes, and with the
// "\\?\" prefix when it is too long for the old limit of MAX_PATH characters.
std::wstring nativePath(const QString& path);

// What is at an open handle: its attributes, and whether it is a link (a symbolic link or a
// junction; other reparse points, such as files kept in the cloud, are files like any other).
struct HandleInfo {
    DWORD attributes = 0;
    bool link = false;
    bool disk = false;  // a file or folder on a disk, not a device, a pipe or a console
};
bool describe(HANDLE handle, HandleInfo& info);

// Opens what is at the path only to look at it: the link itself when `ofLink`.
HANDLE openToLookAt(const std::wstring& path, bool ofLink);

}  // namespace zq::storage::windows
