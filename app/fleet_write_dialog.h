// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fleet/fleet_run.h"
#include "link/serial_port_survey.h"

#include <QDialog>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace zq::app {

// "批量写频": the ports to write, ticked; a device path may be added by hand. "开始写频" writes
// the ticked ones at once, each row with its own progress bar and result; while they run the
// dialog cannot be closed, and the main window is disabled by the write itself.
class FleetWriteDialog final : public QDialog {
    Q_OBJECT
  public:
    // Writes the given ports, reporting to the observer; returns each radio's end.
    using WriteFleet =
        std::function<std::vector<fleet::FleetRadio>(const QStringList&, fleet::FleetObserver&)>;

    // `ports` are the system's serial ports (link::listSerialPorts()); pseudo-terminals are not
    // among them, their paths are added by hand.
    FleetWriteDialog(const std::vector<link::SerialPortFacts>& ports, bool verify, WriteFleet write,
                     QWidget* parent = nullptr);
    ~FleetWriteDialog() override;

    // Adds a port by hand (also what "添加端口" does with the typed path), ticked.
    void addPort(const QString& device);
    // "开始写频".
    void writeTicked();
    bool running() const { return running_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    class RowView;

    void addRow(const link::SerialPortFacts& port, bool ticked);
    void showProgress(int row, int value, int maximum);
    void showStatus(int row, const QString& text);
    void showResult(int row, const fleet::FleetRadio& radio);
    void setControlsEnabled(bool enabled);

    bool verify_;
    WriteFleet write_;
    QTableWidget* table_ = nullptr;
    QLineEdit* device_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* close_ = nullptr;
    QLabel* note_ = nullptr;
    bool running_ = false;
};

}  // namespace zq::app
