// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/port_settings_dialog.h"

#include "app/screen_fit.h"
#include "link/port_check_text.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zq::app {

namespace {

// Made when asked, so that it is in the language installed by then.
QString findTitle() {
    return PortSettingsDialog::tr("找编程线");
}

// Several devices or programs in a sentence.
QString listed(const QStringList& items) {
    return items.join(PortSettingsDialog::tr("、"));
}

// Index into devices_ and checks_ for COM number n: the first port number maps to 0, so if that
// number is 1, COM3 is slot 2. A number outside the range makes at() throw std::out_of_range.
std::size_t slot(int n) {
    return static_cast<std::size_t>(n - link::kFirstPortNumber);
}

}  // namespace

PortSettingsDialog::PortSettingsDialog(const link::PortMap& map, int chosenPort, QString ownDevice,
                                       editor::Prompter& prompter, PortLister lister,
                                       QWidget* parent)
    : QDialog(parent),
      chosenPort_(chosenPort),
      ownDevice_(std::move(ownDevice)),
      prompter_(prompter),
      lister_(std::move(lister)) {
    setObjectName(QStringLiteral("portSettings"));
    setWindowTitle(tr("端口设置"));
    auto* layout = new QVBoxLayout(this);

    layout->addWidget(new QLabel(tr("系统中的串口："), this));
    // The table's column count follows this title list, and each row later takes its cells from
    // link::serialPortRow.
    const QStringList titles = link::serialPortTitles(i18n::Reader::Window);
    table_ = new QTableWidget(0, static_cast<int>(titles.size()), this);
    table_->setObjectName(QStringLiteral("systemPorts"));
    table_->setHorizontalHeaderLabels(titles);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table_, 1);
    auto* find = new QPushButton(tr("找编程线..."), this);
    find->setObjectName(QStringLiteral("findCable"));
    connect(find, &QPushButton::clicked, this, &PortSettingsDialog::findCable);
    auto* findRow = new QHBoxLayout;
    findRow->addWidget(
        new QLabel(tr("不知道编程线是哪个串口？点“找编程线...”，按提示拔下再插上编程线。"), this),
        1);
    findRow->addWidget(find);
    layout->addLayout(findRow);

    auto* group = new QGroupBox(tr("COM 端口对应的设备"), this);
    auto* grid = new QGridLayout(group);
    // Each COM number gets one grid row, counted from the first port number. The number also goes
    // into the object name of each of that row's controls.
    for (int n = link::kFirstPortNumber; n <= link::kLastPortNumber; ++n) {
        const int row = n - link::kFirstPortNumber;
        grid->addWidget(new QLabel(QStringLiteral("COM%1:").arg(n), group), row, 0);
        auto* device = new QComboBox(group);
        device->setObjectName(QStringLiteral("comDevice%1").arg(n));
        // The box is editable so that a device missing from the system's list can be typed in.
        device->setEditable(true);
        device->setMinimumContentsLength(18);
        // The item list is still empty here, so the saved device is shown as edit text.
        device->setEditText(map.deviceFor(n));
        grid->addWidget(device, row, 1);
        auto* check = new QPushButton(tr("检查"), group);
        check->setObjectName(QStringLiteral("comCheck%1").arg(n));
        grid->addWidget(check, row, 2);
        auto* result = new QLabel(group);
        result->setObjectName(QStringLiteral("comState%1").arg(n));
        result->setWordWrap(true);
        result->setMinimumWidth(320);
        grid->addWidget(result, row, 3);
        devices_.at(slot(n)) = device;
        checks_.at(slot(n)) = result;
        // A row is checked again from its button, from picking a list item, or from leaving or
        // confirming the typed text. Because n is captured by value, each lambda keeps its own
        // port.
        connect(check, &QPushButton::clicked, this, [this, n] { checkPort(n); });
        connect(device, &QComboBox::textActivated, this, [this, n] { checkPort(n); });
        connect(device->lineEdit(), &QLineEdit::editingFinished, this, [this, n] { checkPort(n); });
    }
    grid->setColumnStretch(3, 1);
    layout->addWidget(group);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("确定"), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("portsOk"));
    buttons->addButton(tr("取消"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("portsCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Listing and checking come last, after every combo box exists, because showPorts refills each
    // box and checkPort reads its text.
    ports_ = lister_();
    showPorts();
    for (int n = link::kFirstPortNumber; n <= link::kLastPortNumber; ++n) checkPort(n);
    // The dialog starts at 860×520, or at the layout's own hint where that is larger, and is then
    // cut down to the screen's free area.
    resize(withinScreen(
        *this, QSize(std::max(sizeHint().width(), 860), std::max(sizeHint().height(), 520))));
}

std::map<int, QString> PortSettingsDialog::chosenDevices() const {
    std::map<int, QString> chosen;
    for (int n = link::kFirstPortNumber; n <= link::kLastPortNumber; ++n)
        chosen[n] = devices_.at(slot(n))->currentText().trimmed();
    return chosen;
}

void PortSettingsDialog::showPorts() {
    // The table is rebuilt from scratch, so rows for ports that have gone since the last listing
    // disappear.
    table_->setRowCount(0);
    for (const link::SerialPortFacts& port : ports_) {
        const int row = table_->rowCount();
        table_->insertRow(row);
        // Ports found by the last cable search are shown in bold, and their first cell carries the
        // cable arrow.
        const bool cable = cables_.contains(port.device);
        QStringList cells = link::serialPortRow(port);
        if (cable) cells.front() = tr("%1 ← 编程线").arg(port.device);
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            QFont font = item->font();
            font.setBold(cable);
            item->setFont(font);
            table_->setItem(row, column, item);
        }
    }
    table_->resizeColumnsToContents();
    for (QComboBox* device : devices_) {
        // The edit text is set aside first, because clear() on an editable box empties it along
        // with the items.
        const QString text = device->currentText();
        device->clear();
        for (const link::SerialPortFacts& port : ports_) device->addItem(port.device);
        device->setEditText(text);
    }
}

void PortSettingsDialog::findCable() {
    // Cancelling either prompt returns with ports_, cables_ and the table left as they were.
    if (!prompter_.askOkCancel(tr("请拔下编程线，然后点“确定”。"), findTitle())) return;
    const std::vector<link::SerialPortFacts> unplugged = lister_();
    if (!prompter_.askOkCancel(tr("请插上编程线，等两三秒后点“确定”。"), findTitle())) return;
    ports_ = lister_();
    // Marks from an earlier search are dropped. The table is redrawn before any message, so the
    // result is visible behind the message.
    cables_.clear();
    for (const link::SerialPortFacts& port : link::portsThatAppeared(unplugged, ports_))
        cables_.append(port.device);
    showPorts();
    if (cables_.isEmpty()) {
        prompter_.tell(tr("没有发现新插入的串口：请检查编程线是否插好，或换一个 USB 口再试。"),
                       findTitle(), editor::MessageIcon::Warning);
        return;
    }
    // When two or more new ports turn up, none is chosen and the user picks one.
    if (cables_.size() > 1) {
        prompter_.tell(tr("发现 %1 个新插入的串口：%2。请为 COM 端口选择其中一个。")
                           .arg(cables_.size())
                           .arg(listed(cables_)),
                       findTitle(), editor::MessageIcon::None);
        return;
    }
    // When exactly one port turns up, it goes into the box of the window's own COM item and is
    // checked at once. It reaches the caller through chosenDevices.
    devices_.at(slot(chosenPort_))->setEditText(cables_.front());
    checkPort(chosenPort_);
    prompter_.tell(
        tr("找到编程线：%1，已选作 COM%2。点“确定”保存。").arg(cables_.front()).arg(chosenPort_),
        findTitle(), editor::MessageIcon::None);
}

void PortSettingsDialog::checkPort(int n) {
    // The text is resolved by a default-constructed PortMap, not the map the dialog was opened
    // with. An empty result clears the label. Anything else is checked, with ownDevice_ passed so
    // the window's own open port is told apart.
    const QString device = link::PortMap().resolve(devices_.at(slot(n))->currentText());
    checks_.at(slot(n))->setText(
        device.isEmpty()
            ? QString()
            : link::portCheckText(link::checkPort(device), i18n::Reader::Window, ownDevice_));
}

}  // namespace zq::app
