// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zq::app {

// Where the system's own interface font has no Chinese (Windows' Segoe UI), the window's texts
// take the system's Chinese fonts first, so that every caption is drawn in one face rather than
// in whichever fallback each glyph finds. Elsewhere the system's choice stands.
void useScreenFont();

}  // namespace zq::app
