// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zq::editor {

// Gives a guard flag a value for as long as the scope lasts, then puts back the value it had
// before, so that a nested use never lowers (or raises) the flag of an outer one.
class GuardScope {
  public:
    GuardScope(bool& flag, bool value) : flag_(flag), previous_(flag) { flag_ = value; }
    ~GuardScope() { flag_ = previous_; }
    GuardScope(const GuardScope&) = delete;
    GuardScope& operator=(const GuardScope&) = delete;

  private:
    bool& flag_;
    bool previous_;
};

}  // namespace zq::editor
