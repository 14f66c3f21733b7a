// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/prompter.h"
#include "link/port_check.h"
#include "link/port_map.h"
#include "link/port_selection.h"
#include "link/serial_port_survey.h"

#include <QDialog>

#include <array>
#include <functional>
#include <map>
#include <vector>

class QComboBox;
class QLabel;
class QTableWidget;

namespace zq::app {

// "端口设置": the serial ports the system has, the device each of COM1..COM4 stands for, a check
// that says why a chosen device cannot be used, and "找编程线", which asks the user to unplug
// and replug the cable and marks the port that appeared. Accepted, the caller saves the choice.
class PortSettingsDialog final : public QDialog {
    Q_OBJECT
  public:
    using PortLister = std::function<std::vector<link::SerialPortFacts>()>;

    // `chosenPort` is the COM item the window uses (the cable found goes there); `ownDevice` is
    // the device the window itself holds open, if any, which is in use by no one else.
    PortSettingsDialog(const link::PortMap& map, int chosenPort, QString ownDevice,
                       editor::Prompter& prompter, PortLister lister, QWidget* parent = nullptr);

    // The device chosen for each of COM1..COM4.
    std::map<int, QString> chosenDevices() const;
    // "找编程线...".
    void findCable();
    // Checks the device chosen for COMn and shows why it cannot be used, if it cannot.
    void checkPort(int n);

  private:
    void showPorts();

    int chosenPort_;
    QString ownDevice_;
    editor::Prompter& prompter_;
    PortLister lister_;
    std::vector<link::SerialPortFacts> ports_;
    QStringList cables_;  // the devices "找编程线" found
    QTableWidget* table_ = nullptr;
    std::array<QComboBox*, link::kLastPortNumber> devices_{};
    std::array<QLabel*, link::kLastPortNumber> checks_{};
};

}  // namespace zq::app
