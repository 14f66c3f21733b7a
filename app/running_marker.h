// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zq::app {

// While the window runs, Windows knows it by a named mutex ("ZQ572.Window.Running"), so that
// the installer and the uninstaller can refuse to replace or remove a program in use instead of
// failing half-way. Nothing elsewhere.
class RunningMarker {
  public:
    RunningMarker();
    ~RunningMarker();
    RunningMarker(const RunningMarker&) = delete;
    RunningMarker& operator=(const RunningMarker&) = delete;

  private:
    void* handle_ = nullptr;
};

}  // namespace zq::app
