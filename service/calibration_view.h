// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace zq::service {

// How a step's caption looks.
enum class CaptionLook { Normal, Highlighted, Greyed };

struct StepBox {
    bool ticked = false;
    bool clickable = false;
    CaptionLook look = CaptionLook::Normal;

    friend bool operator==(const StepBox&, const StepBox&) = default;
};

// One rectangle of the value display, by two corners on a surface 34 units wide and high,
// origin at the top left.
struct DisplayRect {
    int x1;
    int y1;
    int x2;
    int y2;
    bool filled;

    friend bool operator==(const DisplayRect&, const DisplayRect&) = default;
};
inline constexpr int kDisplaySurfaceUnits = 34;

// Everything the calibration window shows, as the engine holds it; the window only draws it.
struct CalibrationView {
    std::array<StepBox, 4> boxes{};
    QString instruction;  // two lines joined by "\r"
    QString scaleStart;
    QString scaleEnd;
    QString valueLine;
    std::vector<DisplayRect> display;
    bool keyPreview = true;
    bool exchangeRunning = false;
};

// One block the opening read, with the data bytes its reply carried: eight, or fewer when the
// reply was short or did not answer the request it followed.
struct CalibrationBlock {
    std::uint16_t address = 0;
    QByteArray data;

    bool complete() const { return data.size() == 8; }
    friend bool operator==(const CalibrationBlock&, const CalibrationBlock&) = default;
};

}  // namespace zq::service
