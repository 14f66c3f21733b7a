// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/form_view.h"
#include "app/unsaved_edits.h"
#include "editor/form_state.h"
#include "fleet/fleet_run.h"
#include "link/port_selection.h"
#include "link/stoppable_link.h"
#include "service/service_state.h"
#include "transfer/transfer_observer.h"
#include "workbench/radio_workbench.h"

#include <QMainWindow>

#include <array>
#include <atomic>
#include <memory>
#include <optional>

class QAction;
class QActionGroup;
class QLabel;
class QProgressBar;
class QScrollArea;
class QToolBar;

namespace zq::app {

class HelpWindow;
class WindowDialogs;

// What the main window is given from outside: where questions, messages and dialogs go, where
// the settings files live and where the help pages are.
struct MainWindowSetup {
    editor::Prompter& prompter;
    WindowDialogs& dialogs;
    link::SettingsFolders settingsFolders;
    QString helpFolder;
    // The user's data folder: the records of radios' factory calibration go below it.
    QString dataFolder;
    // The system's calls the edits kept on closing are read and written through (see
    // storage/system_calls.h), the system's own when none.
    const storage::SystemCalls* storageCalls = nullptr;
};

// Form1: the menus, the toolbar, the settings and channel panels, the transfer status. It holds
// the form state and the radio workbench (the port and every conversation on it); every control
// shows the form state and forwards what the user does to it, and after each action the window
// shows what changed. A read or a write is handed to the workbench, whose outcome it shows.
class MainWindow final : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(MainWindowSetup setup, QWidget* parent = nullptr);
    ~MainWindow() override;

    const editor::FormState& form() const { return form_; }
    const link::PortSelection& ports() const { return workbench_.ports(); }
    link::PortLink& link() { return workbench_.port(); }
    const service::ServiceState& serviceState() const { return serviceState_; }
    // Where the service-mode login is kept: beside the settings file.
    QString credentialsPath() const;

    // The commands of the menus and the toolbar.
    void newConfiguration();
    void openFile();
    // Opens the file as 打开 does once a name is chosen (a file handed to the program at start).
    void openFileAt(const QString& path);
    void saveFile();
    void saveFileAs();
    void printReport();
    transfer::TransferResult readFromRadio();
    transfer::TransferResult writeToRadio();
    // The questions and refusals before a write or a fleet write; true when it may go ahead.
    bool writeAdmitted();
    void openServiceMode();
    // "工具(&T)": our own additions, beside the original's menus.
    void showHistoryFolder();
    // "写频后校验": whether a write is read back and compared; remembered between runs.
    bool verifyAfterWrite() const;
    void setVerifyAfterWrite(bool on);
    // "端口设置...": which device each COM item stands for, saved in ports.conf.
    void openPortSettings();
    // "导入CSV..." / "导出CSV...": the working channels as a spreadsheet's channel plan.
    void importCsv();
    void exportCsv();
    // "批量写频...": the fleet dialog over the window.
    void openFleetWrite();
    // Writes the current configuration into the radios on `ports` at once ("写频后校验"
    // honoured), the window disabled meanwhile; each radio's end, in port order.
    std::vector<fleet::FleetRadio> writeFleet(const QStringList& ports,
                                              fleet::FleetObserver& observer);
    void selectPort(int n);
    void showHelp();
    // The help at `topic`, over the window `over` (F1 in it).
    void showHelpTopic(QWidget& over, const QString& topic);
    void showAbout();
    // "退出": ends at once; asks only when edits not saved cannot be kept (see UnsavedEdits).
    void exitProgram();
    // Edits not saved when the program last ended are offered back once it has started.
    void offerRecovery();
    // Where those edits are kept: in the user's data folder.
    QString recoveryPath() const;
    // Keeps the edits not saved for the next start, asking nothing (for an end nobody is left
    // to answer for); true when they are kept or there are none.
    bool keepUnsavedEdits();
    // Sizes and places the window on a screen whose free area is `available`: as designed where
    // it fits, with the panels scrolling where it does not.
    void fitToScreen(const QRect& available);
    // A toolbar button's key, "A1".."A6"; any other key does nothing.
    void runToolbarKey(const QString& key);

    // SIGTERM or SIGHUP (a logout, a closed terminal): the program ends, the unsaved edits kept
    // for the next start and the port closed. A write in progress is finished first (at most
    // some 11 s); a second signal stops it between two bytes, and the next start warns that the
    // radio holds a partial configuration. A read stops at once.
    void endOnSignal();
    // The desktop session is ending: the unsaved edits are kept now, and a write in progress
    // ends the program once it is finished.
    void keepForSessionEnd();
    // After a write that the program's end broke off: the warning, once, at the next start.
    void tellEarlierPartialWrite();
    // Where that warning waits for the next start: in the user's data folder.
    QString partialWriteMarkerPath() const;

  signals:
    // "退出(&X)": the program is to end at once, without closing any window.
    void exitRequested();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    class TransferView;

    void buildMenus();
    void buildToolbar();
    QWidget* buildStatusRow(QWidget* parent);
    void connectControls();
    void keepMenuShortcuts();
    void showPortChoice();
    void afterTransfer();
    void openCalibrationWindow();
    void runPortSettings();
    void tellHistoryFailure(const QString& error);
    // When a setting could not be stored: says why.
    void tellSettingNotSaved(const workbench::SettingSaved& saved, const QString& what);
    void tellVerification(const QStringList& differences);
    void setWorkingAreaEnabled(bool enabled);
    // The end asked for by a signal or the session: edits kept, port closed, program ended.
    void endNow();
    void keepPartialWriteMarker();
    // When neither settings folder can be used: says so, with each folder's reason.
    void tellSettingsFolderProblem();

    // Runs a change of the form state and shows what it changed. `touched` is the control the
    // user acted on: it is shown in full afterwards, since a rule may have refused the change
    // the widget already shows (a scan-list box of an empty channel, a cancelled band change).
    template <typename Action>
    void change(Action&& action, std::optional<editor::ControlId> touched = std::nullopt);

    MainWindowSetup setup_;
    editor::FormState form_;
    workbench::RadioWorkbench workbench_;
    UnsavedEdits unsaved_;
    // Every conversation of the window goes through this, so that a second end signal can
    // stop a write between two bytes.
    link::StoppableLink stoppable_{workbench_.port(), workbench_.clock()};
    FormView view_;
    QScrollArea* panelsArea_ = nullptr;
    QLabel* status_ = nullptr;
    QProgressBar* progress_ = nullptr;
    std::array<QAction*, link::kLastPortNumber> portActions_{};
    QActionGroup* portGroup_ = nullptr;
    std::unique_ptr<HelpWindow> help_;
    service::ServiceState serviceState_;
    bool historyFailureTold_ = false;
    QAction* verifyItem_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    bool closeAfterTransfer_ = false;
    bool fitted_ = false;
    // What the port is doing, for an end asked for meanwhile.
    enum class Conversation { None, Read, Write, Fleet };
    Conversation conversation_ = Conversation::None;
    // The blocks of a write are being sent: a stop now leaves the radio half-written.
    bool writingBlocks_ = false;
    int endSignals_ = 0;
    bool endAfterConversation_ = false;
    bool ended_ = false;
    std::atomic<bool> fleetStop_{false};
};

}  // namespace zq::app
