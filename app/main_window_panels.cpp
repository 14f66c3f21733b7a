// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window_panels.h"

#include "app/channel_list_model.h"
#include "app/control_names.h"
#include "app/entry_line_edit.h"
#include "app/twips.h"
#include "model/value_lists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeView>
#include <QVBoxLayout>

namespace zq::app {

namespace {

using editor::ButtonId;
using editor::Entry;
using editor::FrameId;
using editor::LabelId;
using editor::PanelCheck;
using editor::SettingCheck;
using editor::SettingCombo;

// Settings are chosen from their lists only: a typed character would otherwise pick an item by
// its first letter. Keys without a character (arrows, page keys) still move the choice.
class SettingKeyFilter final : public QObject {
  public:
    SettingKeyFilter(SettingCombo combo, QObject* parent) : QObject(parent), combo_(combo) {}

  protected:
    // Swallows a typed character only when it is a single printable one and
    // FormState::filterSettingKey answers 0 for this list. Returning true keeps the event from the
    // combo box. Keys with no text, such as arrows, have an empty text and pass through, as does
    // any character the form state accepts, so they still move or pick the choice.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            if (text.size() == 1 && text.at(0).isPrint() &&
                editor::FormState::filterSettingKey(combo_, text.at(0).unicode()) == 0)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    // Which setting list this filter answers for; it is handed to filterSettingKey with each typed
    // character.
    SettingCombo combo_;
};

// Builds each frame of the panels and enters every named control into the FormView's tables, so
// the window can reach a control by its id. The form state is only passed on, to the channel list
// model.
class PanelBuilder {
  public:
    PanelBuilder(FormView& view, const editor::FormState& form) : view_(view), form_(form) {}

    QGroupBox* frame(FrameId id, QWidget* parent) { return named(id, parent, view_.frames); }
    QLabel* label(LabelId id, QWidget* parent) { return named(id, parent, view_.labels); }
    QCheckBox* check(SettingCheck id, QWidget* parent) { return named(id, parent, view_.checks); }
    QCheckBox* panelCheck(PanelCheck id, QWidget* parent) {
        return named(id, parent, view_.panelChecks);
    }

    // The key filter is a child of the combo box, so it is deleted with it. One filter is
    // installed per list.
    QComboBox* setting(SettingCombo id, QWidget* parent) {
        QComboBox* combo = named(id, parent, view_.combos);
        combo->installEventFilter(new SettingKeyFilter(id, combo));
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // The lists of a frame line up: each takes the width its column has.
        combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return combo;
    }

    // An editable list whose typed text is never added as an item. Each key goes through
    // FormState::filterEntryKey, given the key, the current text and whether text is selected,
    // before the line edit takes it. The line edit is named after the entry with "_edit" appended.
    QComboBox* entry(Entry id, QWidget* parent) {
        QComboBox* combo = named(id, parent, view_.entries);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        auto* edit = new EntryLineEdit(
            [id](char16_t key, const QString& text, bool selected) {
                return editor::FormState::filterEntryKey(id, key, text, selected);
            },
            combo);
        edit->setObjectName(objectNameOf(id) + QStringLiteral("_edit"));
        combo->setLineEdit(edit);
        combo->setMaxVisibleItems(16);
        // Wide enough for the pattern 000.00000 and the longest tone.
        combo->setMinimumContentsLength(9);
        return combo;
    }

    // With auto-default off, a focused button does not become the one that Enter presses.
    QPushButton* button(ButtonId id, QWidget* parent) {
        QPushButton* button = named(id, parent, view_.buttons);
        button->setAutoDefault(false);
        return button;
    }

    // A check box with its label beside it, as the settings show them.
    QWidget* checkWithLabel(QCheckBox* box, QLabel* label, QWidget* parent) {
        auto* pair = new QWidget(parent);
        auto* layout = new QHBoxLayout(pair);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(2);
        box->setParent(pair);
        label->setParent(pair);
        label->setBuddy(box);
        layout->addWidget(box);
        layout->addWidget(label);
        layout->addStretch(1);
        return pair;
    }

    // Three label-and-list rows in grid columns 0 and 1. The stretch on row 3 keeps them at the
    // top when the frame is taller than its rows.
    QGroupBox* modelSelection(QWidget* parent) {
        QGroupBox* box = frame(FrameId::ModelSelection, parent);
        auto* grid = new QGridLayout(box);
        addRow(grid, 0, 0, label(LabelId::Model, box), setting(SettingCombo::Model, box));
        addRow(grid, 1, 0, label(LabelId::Band, box), setting(SettingCombo::Band, box));
        addRow(grid, 2, 0, label(LabelId::Bandwidth, box), setting(SettingCombo::Bandwidth, box));
        grid->setRowStretch(3, 1);
        return box;
    }

    // The lists fill columns 0 and 1 of rows 0 to 2, and the two check boxes sit in column 2
    // beside the first two rows.
    QGroupBox* functions(QWidget* parent) {
        QGroupBox* box = frame(FrameId::Functions, parent);
        auto* grid = new QGridLayout(box);
        addRow(grid, 0, 0, label(LabelId::SquelchLevel, box),
               setting(SettingCombo::SquelchLevel, box));
        addRow(grid, 1, 0, label(LabelId::TimeOutTimer, box),
               setting(SettingCombo::TimeOutTimer, box));
        addRow(grid, 2, 0, label(LabelId::MonitorKey, box), setting(SettingCombo::MonitorKey, box));
        grid->addWidget(checkWithLabel(check(SettingCheck::BatterySave, box),
                                       label(LabelId::BatterySave, box), box),
                        0, 2);
        grid->addWidget(
            checkWithLabel(check(SettingCheck::Beep, box), label(LabelId::Beep, box), box), 1, 2);
        grid->setRowStretch(3, 1);
        return box;
    }

    // Two label-and-list pairs side by side, at columns 0 and 2 (addRow also fills the column
    // after each). The two check boxes at the top each span two columns, so they line up over
    // those pairs.
    QGroupBox* scan(QWidget* parent) {
        QGroupBox* box = frame(FrameId::Scan, parent);
        auto* grid = new QGridLayout(box);
        grid->addWidget(checkWithLabel(check(SettingCheck::ScanEnabled, box),
                                       label(LabelId::ScanEnabled, box), box),
                        0, 0, 1, 2);
        grid->addWidget(checkWithLabel(check(SettingCheck::PriorityScan, box),
                                       label(LabelId::PriorityScan, box), box),
                        0, 2, 1, 2);
        addRow(grid, 1, 0, label(LabelId::ScanMode, box), setting(SettingCombo::ScanMode, box));
        addRow(grid, 1, 2, label(LabelId::PriorityChannel, box),
               setting(SettingCombo::PriorityChannel, box));
        addRow(grid, 2, 0, label(LabelId::DwellTime, box), setting(SettingCombo::DwellTime, box));
        addRow(grid, 2, 2, label(LabelId::ResumeTime, box), setting(SettingCombo::ResumeTime, box));
        addRow(grid, 3, 0, label(LabelId::RevertChannel, box),
               setting(SettingCombo::RevertChannel, box));
        // FIX is stored in files but never shown.
        grid->addWidget(
            checkWithLabel(check(SettingCheck::FixOption, box), label(LabelId::Fix, box), box), 3,
            2);
        grid->setRowStretch(4, 1);
        return box;
    }

    // A receive frame and a transmit frame, each with a frequency row and a tone row. Below them
    // come the two channel flags and then the Delete and Confirm buttons. The final stretch pushes
    // everything up.
    QGroupBox* channelEdit(QWidget* parent) {
        QGroupBox* box = frame(FrameId::ChannelEdit, parent);
        auto* layout = new QVBoxLayout(box);
        QGroupBox* receive = frame(FrameId::Receive, box);
        auto* rx = new QGridLayout(receive);
        addRow(rx, 0, 0, label(LabelId::RxFrequency, receive), entry(Entry::RxFrequency, receive));
        addRow(rx, 1, 0, label(LabelId::RxTone, receive), entry(Entry::RxTone, receive));
        QGroupBox* transmit = frame(FrameId::Transmit, box);
        auto* tx = new QGridLayout(transmit);
        addRow(tx, 0, 0, label(LabelId::TxFrequency, transmit),
               entry(Entry::TxFrequency, transmit));
        addRow(tx, 1, 0, label(LabelId::TxTone, transmit), entry(Entry::TxTone, transmit));
        layout->addWidget(receive);
        layout->addWidget(transmit);
        auto* flags = new QHBoxLayout;
        flags->addWidget(checkWithLabel(panelCheck(PanelCheck::BusyLock, box),
                                        label(LabelId::BusyLock, box), box));
        flags->addWidget(checkWithLabel(panelCheck(PanelCheck::TailElimination, box),
                                        label(LabelId::TailElimination, box), box));
        layout->addLayout(flags);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(button(ButtonId::Delete, box));
        buttons->addWidget(button(ButtonId::Confirm, box));
        layout->addLayout(buttons);
        layout->addStretch(1);
        return box;
    }

    // A tree view serves as a flat table: no root decoration or expansion, whole rows selected one
    // at a time, and no editing in place. The columns are sized after setModel, since the header's
    // size hints come from the model's titles. The model and view are stored in the FormView for
    // the window's use.
    QGroupBox* channels(QWidget* parent) {
        QGroupBox* box = frame(FrameId::Channels, parent);
        auto* layout = new QVBoxLayout(box);
        auto* list = new QTreeView(box);
        list->setObjectName(QStringLiteral("ListView1"));
        list->setRootIsDecorated(false);
        list->setItemsExpandable(false);
        list->setUniformRowHeights(true);
        list->setAllColumnsShowFocus(true);
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->header()->setSectionsMovable(false);
        list->header()->setStretchLastSection(false);
        auto* model = new ChannelListModel(form_, list);
        list->setModel(model);
        sizeColumns(*list);
        view_.listModel = model;
        view_.listView = list;
        layout->addWidget(list, 1);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(button(ButtonId::ShowTest, box));
        buttons->addWidget(button(ButtonId::ShowWorking, box));
        layout->addLayout(buttons);
        return box;
    }

    // The scan-list boxes are made here rather than through named(). There are
    // model::kScanListSize of them, each named by scanListBoxObjectName(i) and stored at index i.
    // Spacing 0 keeps the column compact.
    QGroupBox* scanList(QWidget* parent) {
        QGroupBox* box = frame(FrameId::ScanList, parent);
        auto* layout = new QVBoxLayout(box);
        layout->setSpacing(0);
        for (int i = 0; i < model::kScanListSize; ++i) {
            auto* check = new QCheckBox(box);
            check->setObjectName(scanListBoxObjectName(i));
            view_.scanListBoxes[static_cast<std::size_t>(i)] = check;
            layout->addWidget(check);
        }
        layout->addStretch(1);
        return box;
    }

  private:
    // A widget under its designer name, entered into the view's table of its kind.
    template <typename W, typename Id, std::size_t N>
    static W* named(Id id, QWidget* parent, std::array<W*, N>& table) {
        auto* widget = new W(parent);
        widget->setObjectName(objectNameOf(id));
        table.at(static_cast<std::size_t>(id)) = widget;
        return widget;
    }

    // The label's buddy is the field. The label goes right-aligned in `column` and the field in
    // `column + 1`, so each row takes two grid columns.
    static void addRow(QGridLayout* grid, int row, int column, QLabel* label, QWidget* field) {
        label->setBuddy(field);
        grid->addWidget(label, row, column, Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(field, row, column + 1);
    }

    // The column widths of the original list, widened where a title or
    // a value would not fit in the font in use.
    static void sizeColumns(QTreeView& list) {
        // Widths in twips, converted by twipsToPixels. Each of the seven columns takes the largest
        // of three widths: that conversion, the header's own size hint for its title, and the
        // sample value's advance plus 16. For example, a sample measuring 60 px asks for 76. The
        // samples line up index by index with these widths.
        constexpr std::array<int, 7> kTwips{700, 1200, 1200, 900, 900, 900, 900};
        const QFontMetrics metrics(list.font());
        const std::array<QString, 7> samples{
            QStringLiteral("CH16"),  QStringLiteral("435.12500"), QStringLiteral("435.12500"),
            QStringLiteral("D023N"), QStringLiteral("D023N"),     QStringLiteral("Yes"),
            QStringLiteral("Yes")};
        for (std::size_t c = 0; c < kTwips.size(); ++c) {
            // The title as the header shows it, in the user's language, with its margins.
            const int title = list.header()->sectionSizeHint(static_cast<int>(c));
            const int value = metrics.horizontalAdvance(samples.at(c));
            list.setColumnWidth(static_cast<int>(c),
                                std::max({twipsToPixels(kTwips.at(c)), title, value + 16}));
        }
    }

    FormView& view_;
    const editor::FormState& form_;
};

// Keeps a widget at least at its natural size as its contents change: a scroll area lets a
// widget shrink to its layout's minimum, which squeezes labels and check boxes.
class NaturalSizeKeeper final : public QObject {
  public:
    explicit NaturalSizeKeeper(QWidget* kept) : QObject(kept) {
        kept->installEventFilter(this);
        keep(*kept);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
            keep(*static_cast<QWidget*>(watched));
        return QObject::eventFilter(watched, event);
    }

  private:
    static void keep(QWidget& kept) {
        // Takes the larger of the size hint and the minimum size hint in each dimension. It sets
        // the minimum only when this differs, so a recomputation that finds the same size changes
        // nothing.
        const QSize natural = kept.sizeHint().expandedTo(kept.minimumSizeHint());
        if (natural != kept.minimumSize()) kept.setMinimumSize(natural);
    }
};

}  // namespace

// The area resizes the panels to fill it, while the keeper stops them from shrinking below their
// natural size. When the window is smaller than that, the area scrolls instead of squeezing the
// controls.
QScrollArea* scrollingPanels(QWidget* panels, QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setObjectName(QStringLiteral("panelsArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(panels);
    new NaturalSizeKeeper(panels);
    return area;
}

// Two rows of frames. The top row holds the model selection, the functions and the scan settings,
// with scan taking any extra width. The bottom row holds the channel editor, the channel list,
// which takes the extra width, and the scan list. The bottom row also takes the extra height.
// There is no bottom margin, so the panels meet whatever follows them.
QWidget* buildPanels(FormView& view, const editor::FormState& form, QWidget* parent) {
    PanelBuilder build(view, form);
    auto* panels = new QWidget(parent);
    auto* layout = new QVBoxLayout(panels);
    layout->setContentsMargins(4, 4, 4, 0);
    auto* settings = new QHBoxLayout;
    settings->addWidget(build.modelSelection(panels));
    settings->addWidget(build.functions(panels));
    settings->addWidget(build.scan(panels), 1);
    layout->addLayout(settings);
    auto* channels = new QHBoxLayout;
    channels->addWidget(build.channelEdit(panels));
    channels->addWidget(build.channels(panels), 1);
    channels->addWidget(build.scanList(panels));
    layout->addLayout(channels, 1);
    return panels;
}

}  // namespace zq::app
