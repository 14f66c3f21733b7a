// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/running_marker.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace zq::app {

RunningMarker::RunningMarker() {
#ifdef Q_OS_WIN
    // The mutex is not taken as owner: only its existence marks the window. If the call fails,
    // handle_ stays null, and the destructor skips it.
    handle_ = CreateMutexW(nullptr, FALSE, L"ZQ572.Window.Running");
#endif
}

RunningMarker::~RunningMarker() {
#ifdef Q_OS_WIN
    if (handle_) CloseHandle(handle_);
#endif
}

}  // namespace zq::app
