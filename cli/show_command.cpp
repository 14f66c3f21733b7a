// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_prompter.h"
#include "commands.h"
#include "editor/form_state.h"
#include "file_arguments.h"
#include "files/configuration_file.h"
#include "files/report_layout.h"
#include "i18n/shown_text.h"
#include "model/value_lists.h"
#include "text_columns.h"

namespace zq::cli {

using i18n::shownText;

namespace {

using editor::FormState;
using editor::SettingCheck;
using editor::SettingCombo;

// Joins the captions of the ticked scan-list boxes with spaces, or gives "-" when none is ticked:
// boxes captioned 2 and 5 ticked give "2 5".
QString scanListText(const FormState& state) {
    QStringList listed;
    for (int box = 0; box < model::kScanListSize; ++box)
        if (state.scanListBox(box).checked) listed.append(state.scanListBox(box).caption);
    return listed.isEmpty() ? QStringLiteral("-") : listed.join(QLatin1Char(' '));
}

void printSettings(QTextStream& out, const FormState& state) {
    // A combo's stored text becomes the display text for its setting and then shown text; a check
    // box becomes the truth word the files use.
    const auto text = [&state](SettingCombo c) {
        return shownText(
            model::displayTextOf(editor::settingOf(c), state.combo(c).text).toString());
    };
    const auto ticked = [&state](SettingCheck c) {
        return files::truthWord(state.check(c).checked);
    };
    // The labels are only marked for translation here; the loop below turns the first column into
    // shown text, while each value is already shown text or a truth word.
    std::vector<QStringList> rows = {
        {QStringLiteral(QT_TRANSLATE_NOOP("zq572", "机型：")), text(SettingCombo::Model)},
        {QStringLiteral(QT_TRANSLATE_NOOP("zq572", "频段：")), text(SettingCombo::Band)},
        {QStringLiteral(QT_TRANSLATE_NOOP("zq572", "段宽：")), text(SettingCombo::Bandwidth)},
        {QStringLiteral(QT_TRANSLATE_NOOP("zq572", "噪音级数：")),
         text(SettingCombo::SquelchLevel)},
        {QStringLiteral(QT_TRANSLATE_NOOP("zq572", "发射限时TOT：")),
         text(SettingCombo::TimeOutTimer)},
        {QStringLiteral(QT_TRANSLATE_NOOP("zq572", "Monitor Key：")),
         text(SettingCombo::MonitorKey)},
        {QStringLiteral(QT_TRANSLATE_NOOP("zq572", "省电功能：")),
         ticked(SettingCheck::BatterySave)},
        {QStringLiteral(QT_TRANSLATE_NOOP("zq572", "Beep标志：")), ticked(SettingCheck::Beep)},
        {QStringLiteral(QT_TRANSLATE_NOOP("zq572", "信道扫描：")),
         ticked(SettingCheck::ScanEnabled)},
        {QStringLiteral(QT_TRANSLATE_NOOP("zq572", "选扫描信道：")), scanListText(state)},
        {QStringLiteral(QT_TRANSLATE_NOOP("zq572", "优先扫描：")),
         ticked(SettingCheck::PriorityScan)},
        {QStringLiteral(QT_TRANSLATE_NOOP("zq572", "优先扫描信道：")),
         text(SettingCombo::PriorityChannel)},
        {QStringLiteral(QT_TRANSLATE_NOOP("zq572", "扫描方式：")), text(SettingCombo::ScanMode)},
        {QStringLiteral(QT_TRANSLATE_NOOP("zq572", "停留时间：")), text(SettingCombo::DwellTime)},
        {QStringLiteral(QT_TRANSLATE_NOOP("zq572", "回扫时间：")), text(SettingCombo::ResumeTime)},
        {QStringLiteral(QT_TRANSLATE_NOOP("zq572", "恢复信道：")),
         text(SettingCombo::RevertChannel)},
        {QStringLiteral(QT_TRANSLATE_NOOP("zq572", "FIX：")), ticked(SettingCheck::FixOption)},
    };
    for (QStringList& row : rows) row.front() = shownText(row.front());
    out << alignColumns(rows);
}

// The channel list as the window shows it in the current view.
void printChannelList(QTextStream& out, const FormState& state) {
    // A blank line comes first, then the Channels frame's caption as the heading.
    out << '\n' << shownText(state.frame(editor::FrameId::Channels).caption) << '\n';
    QStringList titles = model::toStringList(model::kChannelColumnTitles);
    for (QString& title : titles) title = shownText(title);
    // The translated column titles come first, then rows 1 through kRowsPerView of the current
    // view.
    std::vector<QStringList> rows = {titles};
    for (int row = 1; row <= model::kRowsPerView; ++row) {
        const editor::ListRow& list = state.listRow(row);
        // Each row starts with its title; the cells are trimmed so that padding inside them does
        // not widen the columns.
        QStringList cells{list.title};
        for (const QString& cell : list.cells) cells.append(cell.trimmed());
        rows.push_back(cells);
    }
    out << alignColumns(rows);
}

}  // namespace

// Prints a configuration file's settings and then its channel list twice: once as opened and once
// with the test channels shown, laid out the way the window shows them.
ExitCode runShow(CommandContext& context) {
    // Exactly one argument is expected, and it must not look like an option.
    if (context.arguments.size() != 1 || isOption(context.arguments.front())) {
        context.err << "zq572ctl show: expects one file name\n";
        return ExitCode::Usage;
    }
    CliPrompter prompter(context.err);
    FormState state(prompter);
    // Only a rejected file stops the command; any other open result prints what the form holds.
    if (openConfigurationArgument(context, state, context.arguments.front()) ==
        files::OpenResult::Rejected)
        return ExitCode::FileRejected;
    // Settings come first, then the channel view as opened, then the test channels after switching
    // to them.
    printSettings(context.out, state);
    printChannelList(context.out, state);
    // Showing the test channels completes their tones, as the window's view button does.
    state.showTestChannels();
    printChannelList(context.out, state);
    return ExitCode::Success;
}

}  // namespace zq::cli
