// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fleet_write_dialog.h"

#include "app/screen_fit.h"
#include "fleet/radio_outcome_text.h"
#include "i18n/shown_text.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <vector>

namespace zq::app {

namespace {

// Column indices of the port table, in the order of the header labels set in the constructor.
enum Column { PortColumn, DescriptionColumn, MakerColumn, ProgressColumn, ResultColumn };

}  // namespace

// The fleet's reports come from the radios' own threads; each is shown on the dialog's thread.
class FleetWriteDialog::RowView final : public fleet::FleetObserver {
  public:
    // rows maps a radio's index, its place in the port list given to write_, to its table row. For
    // example, with rows 0 and 2 ticked, radio 1 reports into row 2.
    explicit RowView(FleetWriteDialog& dialog, std::vector<int> rows)
        : dialog_(dialog), rows_(std::move(rows)) {}

    // Each report carries its row, so that nothing shown later refers to this view.
    void radioStatus(int radio, const QString& text) override {
        // The row is looked up now, on the reporting thread, and the text is copied into the
        // lambda, which runs later on the dialog's thread.
        post([&dialog = dialog_, row = row(radio), text] { dialog.showStatus(row, text); });
    }
    void radioProgress(int radio, int value, int maximum) override {
        post([&dialog = dialog_, row = row(radio), value, maximum] {
            dialog.showProgress(row, value, maximum);
        });
    }
    void radioFinished(int radio, const fleet::FleetRadio& result) override {
        // The result is captured by copy, because it is shown after this call has returned.
        post([&dialog = dialog_, row = row(radio), result] { dialog.showResult(row, result); });
    }

  private:
    template <typename F>
    void post(F&& show) {
        // A queued call is posted to the dialog's event loop even when it comes from the dialog's
        // own thread. Because the dialog is captured by reference, it must outlive every posted
        // call.
        QMetaObject::invokeMethod(&dialog_, std::forward<F>(show), Qt::QueuedConnection);
    }
    // at() throws for a radio index beyond the rows that were ticked when the write began.
    int row(int radio) const { return rows_.at(static_cast<std::size_t>(radio)); }

    FleetWriteDialog& dialog_;
    std::vector<int> rows_;
};

// Listed ports start unticked, while ports added by hand start ticked. In this code verify only
// picks the note's text; write_ does the writing.
FleetWriteDialog::FleetWriteDialog(const std::vector<link::SerialPortFacts>& ports, bool verify,
                                   WriteFleet write, QWidget* parent)
    : QDialog(parent), verify_(verify), write_(std::move(write)) {
    setObjectName(QStringLiteral("fleetWrite"));
    setWindowTitle(tr("批量写频"));

    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        tr("勾选要写频的端口，每个端口接一台对讲机；所有勾选的对讲机同时写入当前的配置。"), this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    table_ = new QTableWidget(0, 5, this);
    table_->setObjectName(QStringLiteral("fleetPorts"));
    table_->setHorizontalHeaderLabels(
        {tr("端口"), tr("描述"), tr("制造商"), tr("进度"), tr("结果")});
    table_->verticalHeader()->hide();
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table_, 1);
    for (const link::SerialPortFacts& port : ports) addRow(port, false);

    auto* addRowLayout = new QHBoxLayout;
    addRowLayout->addWidget(new QLabel(tr("其他端口:"), this));
    device_ = new QLineEdit(this);
    device_->setObjectName(QStringLiteral("fleetDevice"));
    device_->setPlaceholderText(QStringLiteral("/dev/ttyUSB0"));
    addRowLayout->addWidget(device_, 1);
    add_ = new QPushButton(tr("添加端口"), this);
    add_->setObjectName(QStringLiteral("fleetAdd"));
    addRowLayout->addWidget(add_);
    layout->addLayout(addRowLayout);
    // The field is cleared in every case, even when the name was empty or already listed.
    connect(add_, &QPushButton::clicked, this, [this] {
        addPort(device_->text().trimmed());
        device_->clear();
    });

    note_ = new QLabel(verify_ ? tr("写频后校验：开") : tr("写频后校验：关"), this);
    note_->setObjectName(QStringLiteral("fleetVerify"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(note_, 1);
    start_ = new QPushButton(tr("开始写频"), this);
    start_->setObjectName(QStringLiteral("fleetStart"));
    close_ = new QPushButton(tr("关闭"), this);
    close_->setObjectName(QStringLiteral("fleetClose"));
    buttons->addWidget(start_);
    buttons->addWidget(close_);
    layout->addLayout(buttons);
    connect(start_, &QPushButton::clicked, this, &FleetWriteDialog::writeTicked);
    connect(close_, &QPushButton::clicked, this, &FleetWriteDialog::reject);

    table_->resizeColumnsToContents();
    // The dialog opens at least 720 by 320 pixels, or larger if its size hint asks for more, and
    // withinScreen then fits it to the screen.
    resize(withinScreen(
        *this, QSize(std::max(sizeHint().width(), 720), std::max(sizeHint().height(), 320))));
}

FleetWriteDialog::~FleetWriteDialog() = default;

void FleetWriteDialog::addRow(const link::SerialPortFacts& port, bool ticked) {
    const int row = table_->rowCount();
    table_->insertRow(row);
    auto* device = new QTableWidgetItem(port.device);
    // The port cell carries the tick. It can be enabled and ticked, but not selected or edited.
    device->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    device->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    table_->setItem(row, PortColumn, device);
    table_->setItem(row, DescriptionColumn, new QTableWidgetItem(port.description));
    table_->setItem(row, MakerColumn, new QTableWidgetItem(port.maker));
    auto* bar = new QProgressBar(table_);
    bar->setObjectName(QStringLiteral("fleetProgress%1").arg(row));
    // A range of 0 to 1 at value 0 shows an empty bar until a radio reports progress.
    bar->setRange(0, 1);
    bar->setValue(0);
    bar->setTextVisible(false);
    table_->setCellWidget(row, ProgressColumn, bar);
    table_->setItem(row, ResultColumn, new QTableWidgetItem);
}

void FleetWriteDialog::addPort(const QString& device) {
    if (device.isEmpty()) return;
    for (int row = 0; row < table_->rowCount(); ++row) {
        // Names match only as exact text. A device already listed is ticked instead of being added
        // a second time.
        if (table_->item(row, PortColumn)->text() == device) {
            table_->item(row, PortColumn)->setCheckState(Qt::Checked);
            return;
        }
    }
    // A hand-added port has only its device, so its description and maker stay empty.
    addRow({.device = device}, true);
    table_->resizeColumnToContents(PortColumn);
}

void FleetWriteDialog::writeTicked() {
    // running_ is true only while write_ runs, and a second start in that time does nothing.
    if (running_) return;
    QStringList ports;
    std::vector<int> rows;
    for (int row = 0; row < table_->rowCount(); ++row) {
        table_->item(row, ResultColumn)->setText(QString());
        table_->item(row, ResultColumn)->setToolTip(QString());
        // Every row is reset, ticked or not, so no result from an earlier run is left showing.
        showProgress(row, 0, 1);
        if (table_->item(row, PortColumn)->checkState() != Qt::Checked) continue;
        ports.append(table_->item(row, PortColumn)->text());
        rows.push_back(row);
    }
    // With nothing ticked, no write starts and the controls stay as they were.
    if (ports.isEmpty()) return;
    running_ = true;
    setControlsEnabled(false);
    // The view lives on the stack only for this call. Its posted reports capture the dialog and a
    // row, not the view, so they may still run after it is gone.
    RowView view(*this, rows);
    // The results are paired with rows by index. A result or a row without a partner is left out.
    const std::vector<fleet::FleetRadio> radios = write_(ports, view);
    // Every radio's end is shown, also where the write refused to start.
    for (std::size_t i = 0; i < radios.size() && i < rows.size(); ++i)
        showResult(rows[i], radios[i]);
    setControlsEnabled(true);
    running_ = false;
}

void FleetWriteDialog::showProgress(int row, int value, int maximum) {
    auto* bar = static_cast<QProgressBar*>(table_->cellWidget(row, ProgressColumn));
    // The range's upper end is never below 1, so a maximum of 0 shows an empty bar instead of the
    // busy indicator that a 0-to-0 range gives.
    bar->setRange(0, std::max(maximum, 1));
    // For example, value 3 of maximum 10 shows the bar at 3 of 10; a maximum of 0 shows 0 of 1.
    bar->setValue(maximum > 0 ? value : 0);
}

void FleetWriteDialog::showStatus(int row, const QString& text) {
    table_->item(row, ResultColumn)->setText(i18n::shownText(text));
}

void FleetWriteDialog::showResult(int row, const fleet::FleetRadio& radio) {
    QTableWidgetItem* result = table_->item(row, ResultColumn);
    result->setText(fleet::outcomeText(radio.outcome, i18n::Reader::Window));
    QStringList details = fleet::outcomeDetails(radio.outcome) + radio.outcome.differences;
    // The port's error comes first, then the outcome's details and its differences, one per line
    // in the tooltip.
    if (!radio.portError.isEmpty()) details.prepend(radio.portError);
    result->setToolTip(details.join(u'\n'));
    // A failure with the line that the radio is half-written is longer than the column: the row
    // grows to show it whole.
    table_->resizeRowToContents(row);
    // Only a success fills the bar. A failure leaves it where the last progress report put it.
    if (radio.outcome.succeeded()) showProgress(row, 1, 1);
}

// The table stays enabled, so that its progress bars are not greyed; its ticks are frozen.
void FleetWriteDialog::setControlsEnabled(bool enabled) {
    // Dropping the checkable flag freezes the ticks while the cells stay enabled. Close is
    // disabled too, alongside the guards in closeEvent and reject.
    for (int row = 0; row < table_->rowCount(); ++row)
        table_->item(row, PortColumn)
            ->setFlags(enabled ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::ItemIsEnabled);
    device_->setEnabled(enabled);
    add_->setEnabled(enabled);
    start_->setEnabled(enabled);
    close_->setEnabled(enabled);
}

// Radios being written are never left half-written by a close: the dialog stays until they end.
void FleetWriteDialog::closeEvent(QCloseEvent* event) {
    if (running_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Esc also reaches reject, so while radios are being written it is ignored, as a close is.
void FleetWriteDialog::reject() {
    if (!running_) QDialog::reject();
}

}  // namespace zq::app
