// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window.h"

#include "app/about_dialog.h"
#include "app/artwork.h"
#include "app/calibration_dialog.h"
#include "app/fleet_write_dialog.h"
#include "app/help_key.h"
#include "app/help_window.h"
#include "app/login_dialog.h"
#include "app/main_window_panels.h"
#include "app/port_settings_dialog.h"
#include "app/screen_fit.h"
#include "app/twips.h"
#include "app/window_dialogs.h"
#include "editor/undecoded_values.h"
#include "files/channel_plan_csv.h"
#include "files/configuration_file.h"
#include "files/report_layout.h"
#include "files/report_printer.h"
#include "files/zml_writer.h"
#include "fleet/radio_job.h"
#include "i18n/shown_text.h"
#include "link/serial_port_survey.h"
#include "service/calibration_record.h"
#include "service/service_credentials.h"
#include "storage/user_folders.h"
#include "storage/whole_file.h"

#include <QAction>
#include <QActionGroup>
#include <QBuffer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace zq::app {

using i18n::shownText;

namespace {

using editor::ButtonId;
using editor::Entry;
using editor::PanelCheck;
using editor::SettingCheck;
using editor::SettingCombo;

// A command of the menus and the toolbar; the transfers' results are not used there.
using Command = void (*)(MainWindow&);
constexpr Command kNew = [](MainWindow& w) { w.newConfiguration(); };
constexpr Command kOpen = [](MainWindow& w) { w.openFile(); };
constexpr Command kSave = [](MainWindow& w) { w.saveFile(); };
constexpr Command kSaveAs = [](MainWindow& w) { w.saveFileAs(); };
constexpr Command kPrint = [](MainWindow& w) { w.printReport(); };
constexpr Command kExit = [](MainWindow& w) { w.exitProgram(); };
constexpr Command kRead = [](MainWindow& w) { w.readFromRadio(); };
constexpr Command kWrite = [](MainWindow& w) { w.writeToRadio(); };
constexpr Command kService = [](MainWindow& w) { w.openServiceMode(); };

// One item of a menu: its designer name, caption, shortcut and command. A null caption is a
// separator line.
struct MenuItem {
    const char* name;
    const char* caption;
    QKeyCombination shortcut;
    Command command;
};

struct MenuSpec {
    const char* name;
    const char* caption;
    std::vector<MenuItem> items;
};

constexpr QKeyCombination kNoKey{};

QKeyCombination ctrl(Qt::Key key) {
    return QKeyCombination(Qt::ControlModifier, key);
}

// The toolbar: key, caption, image, and the command of the menu item it repeats.
struct ToolbarButton {
    const char* key;
    const char* caption;
    const char* image;
    Command command;
};
constexpr std::array<ToolbarButton, 6> kToolbarButtons{{
    {"A1", QT_TRANSLATE_NOOP("zq::app::MainWindow", "新建"), "new", kNew},
    {"A2", QT_TRANSLATE_NOOP("zq::app::MainWindow", "打开"), "open", kOpen},
    {"A3", QT_TRANSLATE_NOOP("zq::app::MainWindow", "保存"), "save", kSave},
    {"A4", QT_TRANSLATE_NOOP("zq::app::MainWindow", "读频"), "read", kRead},
    {"A5", QT_TRANSLATE_NOOP("zq::app::MainWindow", "写频"), "write", kWrite},
    {"A6", QT_TRANSLATE_NOOP("zq::app::MainWindow", "调试"), "service", kService},
}};

}  // namespace

// How a read or a write shows itself in the window: the window disabled, the status text and
// the progress bar, and a failure as a message box.
class MainWindow::TransferView final : public transfer::TransferObserver {
  public:
    explicit TransferView(MainWindow& window) : window_(window) {}
    void setWindowEnabled(bool enabled) override { window_.setEnabled(enabled); }
    void setStatusText(const QString& text) override {
        // The write's status goes up once the radio has answered, just before its first block.
        window_.writingBlocks_ = text == transfer::kWritingStatus;
        window_.status_->setText(shownText(text));
    }
    void showProgress(int maximum) override {
        window_.progress_->show();
        window_.progress_->setRange(0, maximum);
        window_.progress_->setValue(0);
    }
    void setProgress(int value) override { window_.progress_->setValue(value); }
    void hideProgress() override {
        window_.progress_->hide();
        window_.writingBlocks_ = false;
    }
    void showFailure(const QString& message) override {
        // The program is ending: nobody is left to answer a box, and a write broken off is told
        // at the next start instead.
        if (window_.endAfterConversation_) {
            if (window_.writingBlocks_) window_.keepPartialWriteMarker();
            return;
        }
        window_.setup_.prompter.tell(message, editor::kSystemTitle, editor::MessageIcon::Warning);
    }
    void showNote(const QString& message) override {
        window_.setup_.prompter.tell(message, editor::kSystemTitle, editor::MessageIcon::None);
    }

  private:
    MainWindow& window_;
};

MainWindow::MainWindow(MainWindowSetup setup, QWidget* parent)
    : QMainWindow(parent),
      setup_(std::move(setup)),
      form_(setup_.prompter),
      workbench_(setup_.settingsFolders, files::historyFolder(setup_.dataFolder)),
      unsaved_(form_, setup_.dialogs, setup_.dataFolder, setup_.storageCalls) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("岚拓对讲机ZQ572编程"));
    setWindowIcon(programIcon());

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // On a screen smaller than the panels (a small laptop, a large scale) they scroll; the menus,
    // the toolbar and the transfer status stay in view.
    panelsArea_ = scrollingPanels(buildPanels(view_, form_, central), central);
    layout->addWidget(panelsArea_, 1);
    layout->addWidget(buildStatusRow(central));
    setCentralWidget(central);
    workbench_.routeConversationsThrough(stoppable_, stoppable_.clock());
    buildMenus();
    buildToolbar();
    view_.showAll(form_);
    connectControls();
    keepMenuShortcuts();
    QCoreApplication::instance()->installEventFilter(new HelpKey(
        [this](QWidget& window, const QString& topic) { showHelpTopic(window, topic); }, this));

    // The rest of the start-up: the port chosen last time, opened.
    workbench_.openChosenPort();
    showPortChoice();
}

// The sizes are known once the window is polished for its screen, just before it is shown.
void MainWindow::showEvent(QShowEvent* event) {
    if (!fitted_) {
        fitted_ = true;
        // The controls shown a moment ago have asked for their final sizes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (const QScreen* shownOn = screen()) fitToScreen(shownOn->availableGeometry());
    }
    QMainWindow::showEvent(event);
}

// As designed, or larger where the fonts in use need it, but never larger than the screen: the
// panels scroll rather than push the buttons, the scan list and the status off the screen.
void MainWindow::fitToScreen(const QRect& available) {
    const QRect designed = twips(60, 630, 11880, 7950);
    const QWidget* panels = panelsArea_->widget();
    // The panels at their natural size, and around them the menus, the toolbar and the status.
    const QSize around = sizeHint() - panelsArea_->sizeHint();
    const QSize natural =
        panels->sizeHint() + QSize(panelsArea_->verticalScrollBar()->sizeHint().width(), 0);
    const QSize room = available.size() - kWindowFrame;
    resize((around + natural).expandedTo(designed.size()).boundedTo(room));
    // At the designed place where the window fits there, else moved back onto the screen.
    const QPoint place = available.topLeft() + designed.topLeft();
    const QPoint last = available.bottomRight() - QPoint(width(), height()) -
                        QPoint(kWindowFrame.width(), kWindowFrame.height()) + QPoint(1, 1);
    move(std::max(available.left(), std::min(place.x(), last.x())),
         std::max(available.top(), std::min(place.y(), last.y())));
}

MainWindow::~MainWindow() = default;

QWidget* MainWindow::buildStatusRow(QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 0, 8, 4);
    layout->addStretch(1);
    status_ = new QLabel(row);
    status_->setObjectName(QStringLiteral("Label35"));
    progress_ = new QProgressBar(row);
    progress_->setObjectName(QStringLiteral("ProgressBar1"));
    progress_->setTextVisible(false);
    progress_->setFixedWidth(twipsToPixels(3945));
    progress_->hide();
    // The row keeps its height while the bar is hidden, so the panels do not jump.
    QSizePolicy policy = progress_->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    progress_->setSizePolicy(policy);
    layout->addWidget(status_);
    layout->addWidget(progress_);
    return row;
}

void MainWindow::buildMenus() {
    const std::vector<MenuSpec> menus{
        {"mm1",
         QT_TRANSLATE_NOOP("zq::app::MainWindow", "文件(&F)"),
         {{"MM11", QT_TRANSLATE_NOOP("zq::app::MainWindow", "新建(&N)"), ctrl(Qt::Key_N), kNew},
          {"mm12", QT_TRANSLATE_NOOP("zq::app::MainWindow", "打开(&O)..."), ctrl(Qt::Key_O), kOpen},
          {"mm13", QT_TRANSLATE_NOOP("zq::app::MainWindow", "保存(&S)..."), ctrl(Qt::Key_S), kSave},
          {"mm14", QT_TRANSLATE_NOOP("zq::app::MainWindow", "另存(&A)..."), ctrl(Qt::Key_A),
           kSaveAs},
          {"mm002", nullptr, kNoKey, nullptr},
          {"mm16", QT_TRANSLATE_NOOP("zq::app::MainWindow", "打印(&P)..."), ctrl(Qt::Key_P),
           kPrint},
          {"mm001", nullptr, kNoKey, nullptr},
          {"mm15", QT_TRANSLATE_NOOP("zq::app::MainWindow", "退出(&X)"), ctrl(Qt::Key_X), kExit}}},
        {"edi",
         QT_TRANSLATE_NOOP("zq::app::MainWindow", "编辑(&E)"),
         {{"edi1", QT_TRANSLATE_NOOP("zq::app::MainWindow", "读频(&R)"), ctrl(Qt::Key_R), kRead},
          {"edi2", QT_TRANSLATE_NOOP("zq::app::MainWindow", "写频(&W)"), ctrl(Qt::Key_W), kWrite},
          {"edi001", nullptr, kNoKey, nullptr},
          {"edi4", QT_TRANSLATE_NOOP("zq::app::MainWindow", "调试(&F)..."), ctrl(Qt::Key_F),
           kService}}},
    };
    for (const MenuSpec& spec : menus) {
        QMenu* menu = menuBar()->addMenu(tr(spec.caption));
        menu->setObjectName(QString::fromLatin1(spec.name));
        for (const MenuItem& item : spec.items) {
            QAction* action =
                item.caption ? menu->addAction(tr(item.caption)) : menu->addSeparator();
            action->setObjectName(QString::fromLatin1(item.name));
            if (item.shortcut != kNoKey) action->setShortcut(QKeySequence(item.shortcut));
            if (const Command command = item.command)
                connect(action, &QAction::triggered, this, [this, command] { command(*this); });
        }
    }

    QMenu* ports = menuBar()->addMenu(tr("通讯端口(&V)"));
    ports->setObjectName(QStringLiteral("vv"));
    ports->setToolTipsVisible(true);
    portGroup_ = new QActionGroup(this);
    for (int n = link::kFirstPortNumber; n <= link::kLastPortNumber; ++n) {
        QAction* action = ports->addAction(QStringLiteral("COM%1(&%1)").arg(n));
        action->setObjectName(QStringLiteral("vv%1").arg(n));
        action->setCheckable(true);
        portGroup_->addAction(action);
        connect(action, &QAction::triggered, this, [this, n] { selectPort(n); });
        portActions_.at(static_cast<std::size_t>(n - 1)) = action;
    }
    connect(ports, &QMenu::aboutToShow, this, [this] {
        workbench_.loadPortMap();
        showPortChoice();
    });

    // Our additions live in a menu of their own, so the original's menus stay as they were.
    QMenu* tools = menuBar()->addMenu(tr("工具(&T)"));
    tools->setObjectName(QStringLiteral("tools"));
    QAction* portsItem = tools->addAction(tr("端口设置..."));
    portsItem->setObjectName(QStringLiteral("toolsPorts"));
    connect(portsItem, &QAction::triggered, this, &MainWindow::openPortSettings);
    QAction* importItem = tools->addAction(tr("导入CSV..."));
    importItem->setObjectName(QStringLiteral("toolsImportCsv"));
    connect(importItem, &QAction::triggered, this, &MainWindow::importCsv);
    QAction* exportItem = tools->addAction(tr("导出CSV..."));
    exportItem->setObjectName(QStringLiteral("toolsExportCsv"));
    connect(exportItem, &QAction::triggered, this, &MainWindow::exportCsv);
    tools->addSeparator();
    QAction* historyItem = tools->addAction(tr("打开历史记录文件夹"));
    historyItem->setObjectName(QStringLiteral("toolsHistory"));
    connect(historyItem, &QAction::triggered, this, &MainWindow::showHistoryFolder);
    verifyItem_ = tools->addAction(tr("写频后校验"));
    verifyItem_->setObjectName(QStringLiteral("toolsVerify"));
    verifyItem_->setCheckable(true);
    verifyItem_->setChecked(verifyAfterWrite());
    connect(verifyItem_, &QAction::toggled, this, &MainWindow::setVerifyAfterWrite);
    QAction* fleetItem = tools->addAction(tr("批量写频..."));
    fleetItem->setObjectName(QStringLiteral("toolsFleetWrite"));
    connect(fleetItem, &QAction::triggered, this, &MainWindow::openFleetWrite);

    QMenu* help = menuBar()->addMenu(tr("帮助(&H)"));
    help->setObjectName(QStringLiteral("help"));
    QAction* helpItem = help->addAction(tr("帮助(&H)...."));
    helpItem->setObjectName(QStringLiteral("help1"));
    connect(helpItem, &QAction::triggered, this, &MainWindow::showHelp);
    QAction* about = help->addAction(tr("关于(&A)...."));
    about->setObjectName(QStringLiteral("help2"));
    connect(about, &QAction::triggered, this, &MainWindow::showAbout);
}

void MainWindow::buildToolbar() {
    QToolBar* bar = addToolBar(QStringLiteral("Toolbar1"));
    toolbar_ = bar;
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setWindowTitle(QString());
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->toggleViewAction()->setVisible(false);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize(QSize(16, 16));
    for (std::size_t i = 0; i < kToolbarButtons.size(); ++i) {
        const ToolbarButton& button = kToolbarButtons.at(i);
        QAction* action =
            bar->addAction(toolbarIcon(QString::fromLatin1(button.image)), tr(button.caption));
        const QString key = QString::fromLatin1(button.key);
        action->setObjectName(key);
        action->setData(key);
        if (i == 2 || i == 4) bar->addSeparator();
    }
    connect(bar, &QToolBar::actionTriggered, this,
            [this](QAction* action) { runToolbarKey(action->data().toString()); });
}

// The key is compared, exactly, with each button's in the toolbar's order; the first that
// matches runs.
void MainWindow::runToolbarKey(const QString& key) {
    for (const ToolbarButton& button : kToolbarButtons) {
        if (key == QLatin1String(button.key)) {
            button.command(*this);
            return;
        }
    }
}

template <typename Action>
void MainWindow::change(Action&& action, std::optional<editor::ControlId> touched) {
    const editor::FormState before = form_;
    action();
    std::vector<editor::ControlChange> changes = editor::changesBetween(before, form_);
    if (touched) changes.push_back({*touched, editor::Aspects::all()});
    view_.show(form_, changes);
}

void MainWindow::connectControls() {
    for (int i = 0; i < editor::kSettingComboCount; ++i) {
        const auto id = static_cast<SettingCombo>(i);
        connect(view_.combos.at(static_cast<std::size_t>(i)), &QComboBox::activated, this,
                [this, id](int index) { change([&] { form_.pickComboItem(id, index); }, id); });
    }
    for (int i = 0; i < editor::kSettingCheckCount; ++i) {
        const auto id = static_cast<SettingCheck>(i);
        connect(view_.checks.at(static_cast<std::size_t>(i)), &QCheckBox::clicked, this,
                [this, id](bool checked) { change([&] { form_.setCheck(id, checked); }, id); });
    }
    for (int box = 0; box < model::kScanListSize; ++box) {
        connect(view_.scanListBoxes.at(static_cast<std::size_t>(box)), &QCheckBox::clicked, this,
                [this, box](bool checked) {
                    change([&] { form_.setScanListBox(box, checked); }, editor::ScanListBoxId{box});
                });
    }
    for (int i = 0; i < editor::kEntryCount; ++i) {
        const auto id = static_cast<Entry>(i);
        QComboBox* combo = view_.entries.at(static_cast<std::size_t>(i));
        connect(combo->lineEdit(), &QLineEdit::textEdited, this,
                [this, id](const QString& text) { change([&] { form_.setEntryText(id, text); }); });
        connect(combo, &QComboBox::activated, this,
                [this, id](int index) { change([&] { form_.pickEntryItem(id, index); }, id); });
    }
    for (int i = 0; i < editor::kPanelCheckCount; ++i) {
        const auto id = static_cast<PanelCheck>(i);
        connect(
            view_.panelChecks.at(static_cast<std::size_t>(i)), &QCheckBox::clicked, this,
            [this, id](bool checked) { change([&] { form_.setPanelCheck(id, checked); }, id); });
    }
    const auto button = [this](ButtonId id) {
        return view_.buttons.at(static_cast<std::size_t>(id));
    };
    connect(button(ButtonId::Confirm), &QPushButton::clicked, this,
            [this] { change([&] { form_.confirmChannel(); }); });
    connect(button(ButtonId::Delete), &QPushButton::clicked, this,
            [this] { change([&] { form_.deleteChannel(); }); });
    connect(button(ButtonId::ShowWorking), &QPushButton::clicked, this,
            [this] { change([&] { form_.showWorkingChannels(); }); });
    connect(button(ButtonId::ShowTest), &QPushButton::clicked, this,
            [this] { change([&] { form_.showTestChannels(); }); });

    // A click loads the row into the panel; so does moving the selection with the keys, so
    // that the panel always shows the row that confirm and delete will act on.
    QTreeView* list = view_.listView;
    connect(list, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        change([&] { form_.selectRow(index.row() + 1); });
    });
    connect(list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid()) change([&] { form_.selectRow(current.row() + 1); });
            });
}

// Line edits claim some of the menu's keys (Ctrl+A selects all, Ctrl+X cuts). The menu's
// shortcuts act wherever the focus is in the window, so every widget of the window is told to
// leave them to the menu.
void MainWindow::keepMenuShortcuts() {
    for (QWidget* widget : findChildren<QWidget*>()) widget->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (QAction* action : findChildren<QAction*>()) {
            if (!action->shortcut().isEmpty() && action->shortcut() == pressed) {
                event->ignore();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::newConfiguration() {
    change([&] { form_.resetConfiguration(); });
}

void MainWindow::openFile() {
    const std::optional<QString> path = setup_.dialogs.openFileName(
        shownText(files::kOpenDialogTitle), shownText(files::kDialogFilter));
    if (path) openFileAt(*path);
}

void MainWindow::openFileAt(const QString& path) {
    change([&] {
        if (files::openConfiguration(form_, path) == files::OpenResult::Opened) form_.markKept();
    });
}

void MainWindow::saveFile() {
    const std::optional<QString> path = setup_.dialogs.saveFileName(
        shownText(files::kSaveDialogTitle), shownText(files::kDialogFilter));
    if (path && files::saveConfiguration(form_, *path) == files::SaveResult::Saved)
        form_.markKept();
}

void MainWindow::saveFileAs() {
    const std::optional<QString> path = setup_.dialogs.saveFileName(
        shownText(files::kSaveAsDialogTitle), shownText(files::kDialogFilter));
    if (path && files::saveConfiguration(form_, *path) == files::SaveResult::Saved)
        form_.markKept();
}

void MainWindow::printReport() {
    QPrinter printer(QPrinter::HighResolution);
    if (!setup_.dialogs.setUpPrinter(printer)) return;
    const std::vector<files::ReportItem> report = files::reportLayout(form_.configuration());
    // Printed into a file: written as every file is, never through a link, and a file that
    // cannot be written is told.
    if (const QString file = printer.outputFileName();
        printer.outputFormat() == QPrinter::PdfFormat && !file.isEmpty()) {
        const QByteArray pdf = files::reportPdf(report, &printer);
        const storage::FileResult written =
            pdf.isEmpty() ? storage::FileResult(storage::FileProblem::Other, file)
                          : storage::replaceFile(file, pdf, {.links = storage::Links::Refuse});
        if (!written.ok())
            setup_.prompter.tell(tr("PDF 文件无法保存：%1\n%2")
                                     .arg(written.reason(), QDir::toNativeSeparators(file)),
                                 editor::kSystemTitle, editor::MessageIcon::Warning);
        return;
    }
    // A printer that fails ends the command silently; what was printed is not completed.
    files::printReport(printer, report);
}

// The radio's replies go onto the form that is open, through its rules, as the form's own read
// does; the history keeps what the radio holds, as zq572ctl's read does.
transfer::TransferResult MainWindow::readFromRadio() {
    TransferView view(*this);
    conversation_ = Conversation::Read;
    const std::optional<fleet::RadioOutcome> read = workbench_.read(view);
    conversation_ = Conversation::None;
    if (!read) return transfer::TransferResult::NoRadio;
    if (read->result == transfer::TransferResult::Success)
        change([&] { form_.applyRadioReplies(read->replies); });
    tellHistoryFailure(read->historyError);
    // The read succeeded, but what stands in for codes it could not decode is said.
    if (const auto codes = form_.undecodedCodes(); !codes.empty())
        setup_.prompter.tell(editor::undecodedCodesMessage(codes, read->memoryPath),
                             editor::kSystemTitle, editor::MessageIcon::Warning);
    afterTransfer();
    return read->result;
}

// A radio that stops answering while it is read back is told by the read itself, never as a
// difference; the form is not touched.
transfer::TransferResult MainWindow::writeToRadio() {
    if (workbench_.busy()) return transfer::TransferResult::NoRadio;
    if (!writeAdmitted()) return transfer::TransferResult::ValuesUnwritable;
    TransferView view(*this);
    conversation_ = Conversation::Write;
    const std::optional<fleet::RadioOutcome> outcome =
        workbench_.write(form_.configuration(), verifyAfterWrite(), view);
    conversation_ = Conversation::None;
    if (!outcome) return transfer::TransferResult::NoRadio;
    tellHistoryFailure(outcome->historyError);
    if (outcome->verified && !endAfterConversation_) tellVerification(outcome->differences);
    afterTransfer();
    return outcome->result;
}

// The checks every write shares, then a question when values of the last read stand in for codes
// it could not decode: a write would put them into the radio in place of what it held.
bool MainWindow::writeAdmitted() {
    if (!fleet::writeAdmitted(form_.configuration(), setup_.prompter)) return false;
    const std::vector<codec::UndecodedCode> standIns = form_.substitutedValues();
    return standIns.empty() ||
           setup_.prompter.askOkCancel(editor::substitutedWriteQuestion(standIns),
                                       editor::kConfirmTitle);
}

// A history that cannot be written never stops a read or a write; the user is told once in a
// run where it failed.
void MainWindow::tellHistoryFailure(const QString& error) {
    if (error.isEmpty() || historyFailureTold_ || endAfterConversation_) return;
    historyFailureTold_ = true;
    setup_.prompter.tell(tr("历史记录无法保存：%1").arg(error), editor::kSystemTitle,
                         editor::MessageIcon::Warning);
}

void MainWindow::tellVerification(const QStringList& differences) {
    if (differences.isEmpty()) {
        setup_.prompter.tell(tr("写频后校验通过：对讲机中的数据与写入的一致。"),
                             editor::kSystemTitle, editor::MessageIcon::None);
        return;
    }
    setup_.prompter.tell(
        tr("写频后校验发现对讲机中的数据与写入的不同：\n%1").arg(differences.join(u'\n')),
        editor::kSystemTitle, editor::MessageIcon::Warning);
}

// Every row goes through the channel editor's confirm; one it refuses leaves every channel as it
// was, and the user gets each refusal with its line.
void MainWindow::importCsv() {
    const std::optional<QString> path =
        setup_.dialogs.openFileName(tr("导入CSV"), files::kCsvDialogFilter);
    if (!path) return;
    files::CsvImportResult result;
    change([&] { result = files::importChannelsCsv(form_, *path); });
    if (!result.ok && result.renumberHelps &&
        setup_.prompter.askOkCancel(files::renumberQuestion(), editor::kConfirmTitle))
        change([&] { result = files::importChannelsCsv(form_, *path, {.renumber = true}); });
    const auto lines = [this](const std::vector<files::CsvProblem>& problems) {
        QStringList shown;
        for (const files::CsvProblem& problem : problems)
            shown.append(problem.line > 0
                             ? tr("第 %1 行：%2").arg(problem.line).arg(shownText(problem.reason))
                             : shownText(problem.reason));
        return shown;
    };
    if (result.ok) {
        const QStringList warnings = lines(result.warnings);
        setup_.prompter.tell(tr("已从 CSV 文件导入 %1 个信道。").arg(result.imported) +
                                 (warnings.isEmpty() ? QString() : u'\n' + warnings.join(u'\n')),
                             editor::kSystemTitle, editor::MessageIcon::None);
        return;
    }
    setup_.prompter.tell(
        tr("CSV 文件没有导入，信道都没有改变：\n%1").arg(lines(result.problems).join(u'\n')),
        editor::kSystemTitle, editor::MessageIcon::Warning);
}

void MainWindow::exportCsv() {
    const std::optional<QString> path =
        setup_.dialogs.saveFileName(tr("导出CSV"), files::kCsvDialogFilter);
    if (!path) return;
    const files::CsvExportResult result = files::exportChannelsCsv(form_.configuration(), *path);
    if (!result.ok)
        setup_.prompter.tell(
            tr("CSV 文件无法保存：%1").arg(result.error) + u'\n' + QDir::toNativeSeparators(*path),
            editor::kSystemTitle, editor::MessageIcon::Warning);
    else if (!result.warnings.isEmpty())
        setup_.prompter.tell(result.warnings.join(u'\n'), editor::kSystemTitle,
                             editor::MessageIcon::Warning);
}

void MainWindow::openPortSettings() {
    // The dialog checks ports, and its choice may move the window's port.
    if (const auto claim = workbench_.claimPort()) {
        runPortSettings();
        afterTransfer();
    }
}

void MainWindow::runPortSettings() {
    workbench_.loadPortMap();
    // A ports.conf that was refused is not silently replaced by the defaults the dialog shows.
    if (const QString& problem = workbench_.portMap().problem(); !problem.isEmpty())
        setup_.prompter.tell(tr("端口设置文件没有读取，使用默认设置：\n%1").arg(problem),
                             editor::kSystemTitle, editor::MessageIcon::Warning);
    const link::PortLink& port = workbench_.port();
    PortSettingsDialog dialog(workbench_.portMap(), workbench_.ports().checkedPort(),
                              port.isOpen() ? port.deviceName() : QString(), setup_.prompter,
                              &link::listSerialPorts, this);
    setup_.dialogs.runModal(dialog);
    if (dialog.result() != QDialog::Accepted) return;
    const workbench::SettingSaved saved = workbench_.rewritePortMap(dialog.chosenDevices());
    if (saved.status == workbench::SettingSaved::Status::NotWritten) {
        setup_.prompter.tell(tr("端口设置无法保存：%1").arg(saved.error), editor::kSystemTitle,
                             editor::MessageIcon::Warning);
        return;
    }
    if (!saved.ok()) {
        tellSettingsFolderProblem();
        return;
    }
    showPortChoice();
}

void MainWindow::openFleetWrite() {
    FleetWriteDialog dialog(
        link::listSerialPorts(), verifyAfterWrite(),
        [this](const QStringList& ports, fleet::FleetObserver& observer) {
            return writeFleet(ports, observer);
        },
        this);
    setup_.dialogs.runModal(dialog);
}

std::vector<fleet::FleetRadio> MainWindow::writeFleet(const QStringList& ports,
                                                      fleet::FleetObserver& observer) {
    if (workbench_.busy() || ports.isEmpty()) return {};
    if (!writeAdmitted()) return {};
    setWorkingAreaEnabled(false);
    conversation_ = Conversation::Fleet;
    fleetStop_ = false;
    const workbench::FleetRun run =
        workbench_.runFleet({fleet::RadioTask::Write, form_.configuration(), verifyAfterWrite()},
                            ports, observer, {}, &fleetStop_);
    conversation_ = Conversation::None;
    if (fleetStop_) keepPartialWriteMarker();
    setWorkingAreaEnabled(true);
    if (run.refusal == workbench::FleetRefusal::RepeatedPort)
        setup_.prompter.tell(
            tr("端口 %1 与另一个勾选的端口是同一个设备：每台对讲机需要自己的端口。")
                .arg(run.repeatedPort),
            editor::kSystemTitle, editor::MessageIcon::Warning);
    for (const fleet::FleetRadio& radio : run.radios)
        tellHistoryFailure(radio.outcome.historyError);
    afterTransfer();
    return run.radios;
}

// Everything of the window but the fleet dialog over it, which shows the radios' progress.
void MainWindow::setWorkingAreaEnabled(bool enabled) {
    menuBar()->setEnabled(enabled);
    toolbar_->setEnabled(enabled);
    centralWidget()->setEnabled(enabled);
}

bool MainWindow::verifyAfterWrite() const {
    return workbench_.verifyAfterWrite();
}

void MainWindow::setVerifyAfterWrite(bool on) {
    const workbench::SettingSaved saved = workbench_.setVerifyAfterWrite(on);
    if (saved.status == workbench::SettingSaved::Status::NoSettingsFolder) {
        tellSettingsFolderProblem();
    } else if (!saved.ok()) {
        setup_.prompter.tell(
            tr("设置无法保存：%1").arg(saved.error) + u'\n' + QDir::toNativeSeparators(saved.path),
            editor::kSystemTitle, editor::MessageIcon::Warning);
    }
    // The check mark shows what is stored, so a setting that could not be kept is not shown.
    const bool stored = verifyAfterWrite();
    if (verifyItem_ && verifyItem_->isChecked() != stored) {
        const QSignalBlocker blocker(verifyItem_);
        verifyItem_->setChecked(stored);
    }
}

void MainWindow::tellSettingsFolderProblem() {
    setup_.prompter.tell(workbench_.settingsFile().problem(), editor::kSystemTitle,
                         editor::MessageIcon::Warning);
}

// Without a file manager to show it, the folder's path is told, so the user can go there.
void MainWindow::showHistoryFolder() {
    const QString& folder = workbench_.history().folder();
    if (folder.isEmpty()) {
        setup_.prompter.tell(tr("没有历史记录文件夹：%1").arg(storage::userDataFolder().problem),
                             editor::kSystemTitle, editor::MessageIcon::Warning);
        return;
    }
    QDir().mkpath(folder);
    if (!setup_.dialogs.showFolder(folder))
        setup_.prompter.tell(
            tr("无法打开文件管理器。历史记录文件夹是：\n%1").arg(QDir::toNativeSeparators(folder)),
            editor::kSystemTitle, editor::MessageIcon::None);
}

void MainWindow::afterTransfer() {
    if (endAfterConversation_) {
        QTimer::singleShot(0, this, &MainWindow::endNow);
        return;
    }
    // The transfer re-read the port choice from the settings file.
    showPortChoice();
    if (closeAfterTransfer_) QTimer::singleShot(0, this, &QWidget::close);
}

// The service-mode command: the login the first time in a run, afterwards the calibration window
// at once. The login is read from its file each time, so a password just changed with
// zq572ctl service-password is the one asked for.
//
// The service mode owns the port from the login until the calibration window has closed: in
// between, with the login hidden and the calibration's opening reading the radio before its
// window shows, no window is modal, and nothing else may start a conversation on the port.
void MainWindow::openServiceMode() {
    if (workbench_.busy()) return;
    if (!serviceState_.unlocked && credentialsPath().isEmpty()) {
        tellSettingsFolderProblem();
        return;
    }
    std::optional<workbench::RadioWorkbench::PortClaim> claim = workbench_.claimPort();
    setWorkingAreaEnabled(false);
    if (serviceState_.unlocked) {
        openCalibrationWindow();
    } else {
        const service::ServiceCredentials credentials =
            service::ServiceCredentials::loadOrCreate(credentialsPath());
        LoginDialog login(
            credentials, serviceState_, setup_.prompter, workbench_.clock(),
            [this] { openCalibrationWindow(); }, this);
        setup_.dialogs.runModal(login);
    }
    setWorkingAreaEnabled(true);
    claim.reset();
    afterTransfer();
}

QString MainWindow::credentialsPath() const {
    return workbench_.settingsPath(service::kCredentialsFileName);
}

// The calibration window on the window's own port and clock. Each opening that reads the
// radio's factory calibration keeps a copy of it in the user's data folder.
void MainWindow::openCalibrationWindow() {
    link::SerialLink& port = workbench_.portForCalibration();
    PrompterCalibrationMessages messages(setup_.prompter);
    service::CalibrationRecord record(setup_.dataFolder.isEmpty()
                                          ? QString()
                                          : setup_.dataFolder + QStringLiteral("/calibration"));
    CalibrationDialog calibration(port, workbench_.clock(), serviceState_, messages, &record, this);
    setup_.dialogs.runModal(calibration);
}

// Refused while a conversation has the port: the check mark stays where it was.
void MainWindow::selectPort(int n) {
    workbench_.selectPort(n);
    showPortChoice();
}

void MainWindow::showPortChoice() {
    const std::vector<link::SerialPortFacts> system = link::listSerialPorts();
    for (int n = link::kFirstPortNumber; n <= link::kLastPortNumber; ++n) {
        QAction* action = portActions_.at(static_cast<std::size_t>(n - 1));
        action->setChecked(n == workbench_.ports().checkedPort());
        const QString device = link::describedDevice(workbench_.portMap().deviceFor(n), system);
        action->setToolTip(device);
        action->setStatusTip(device);
    }
}

void MainWindow::showHelp() {
    showHelpTopic(*this, kHelpHomeTopic);
}

// A modal window blocks every other window, the help's too: over one, the help is a window of
// that one's own, and goes with it.
void MainWindow::showHelpTopic(QWidget& over, const QString& topic) {
    HelpWindow* help = nullptr;
    if (&over != this && over.isModal()) {
        help = over.findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
        if (!help) help = new HelpWindow(setup_.helpFolder, &over);
    } else {
        if (!help_) help_ = std::make_unique<HelpWindow>(setup_.helpFolder);
        help = help_.get();
    }
    help->showTopic(topic);
    help->show();
    help->raise();
    help->activateWindow();
}

void MainWindow::showAbout() {
    AboutDialog about(this);
    setup_.dialogs.runModal(about);
}

// "退出" ends at once and nothing is asked on closing, as always; edits not yet saved are kept
// instead, and offered at the next start. Only when they cannot be kept is the user asked.
void MainWindow::exitProgram() {
    if (!unsaved_.keepOrAsk()) return;
    emit exitRequested();
}

QString MainWindow::recoveryPath() const {
    return unsaved_.path();
}

bool MainWindow::keepUnsavedEdits() {
    return unsaved_.keep();
}

void MainWindow::offerRecovery() {
    const std::optional<QByteArray> kept = unsaved_.offer();
    if (!kept) return;
    // Restored, the edits are still unsaved: they are kept again if the window ends so.
    QByteArray bytes = *kept;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    change([&] { files::openConfiguration(form_, buffer); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A conversation on the port (a read, a write, the service mode...) runs to its end: the
    // radio is never left half-written by a close. The window closes as soon as it has ended.
    if (workbench_.busy()) {
        closeAfterTransfer_ = true;
        event->ignore();
        return;
    }
    if (!unsaved_.keepOrAsk()) {
        event->ignore();
        return;
    }
    workbench_.port().close();
    if (help_) help_->close();
    event->accept();
}

}  // namespace zq::app
