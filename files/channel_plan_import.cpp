// SPDX-License-Identifier: GPL-3.0-or-later
// Importing a channel plan: the file read into requests, then every request typed into the
// channel editor's panel and confirmed on a copy of the form, which replaces the form only
// when the editor accepted every row.
#include "channel_plan_columns.h"
#include "channel_plan_csv.h"
#include "channel_plan_row.h"
#include "csv_text.h"
#include "model/number_text.h"
#include "storage/file_limits.h"
#include "storage/small_file.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>
#include <optional>

namespace zq::files {

namespace {

using editor::Entry;
using editor::FormState;
using editor::PanelCheck;

struct PlanRequest {
    int line = 0;
    ChannelRequest request;
};

struct Plan {
    std::vector<PlanRequest> requests;
    std::vector<CsvProblem> problems;
    std::optional<QString> bandwidth;  // the one every row with a Mode asks for
    bool renumberHelps = false;
};

bool isBlankRecord(const CsvRecord& record) {
    return record.error.isEmpty() &&
           std::all_of(record.fields.begin(), record.fields.end(),
                       [](const QString& field) { return field.isEmpty(); });
}

QString notAPlan() {
    return QCoreApplication::translate(
        "zq572", "不是信道表：标题行必须有 Location 和 Frequency 两列，每列名只出现一次");
}

QString locationRefused(const QString& location) {
    return QCoreApplication::translate("zq572", "Location“%1”不是工作信道（1 到 16）")
        .arg(location);
}

// The rows' Mode, which all stand for the one bandwidth of the radio.
class ModeAgreement {
  public:
    // A reason when the row asks for another bandwidth than an earlier one.
    std::optional<QString> take(int line, const QString& mode, const QString& bandwidth) {
        if (!first_) {
            first_ = {line, mode, bandwidth};
            return std::nullopt;
        }
        if (first_->bandwidth == bandwidth) return std::nullopt;
        return QCoreApplication::translate(
                   "zq572", "Mode %1 与第 %2 行的 %3 不同：带宽是整机的设置，各行必须相同")
            .arg(mode)
            .arg(first_->line)
            .arg(first_->mode);
    }
    std::optional<QString> bandwidth() const {
        return first_ ? std::optional<QString>(first_->bandwidth) : std::nullopt;
    }

  private:
    struct First {
        int line;
        QString mode;
        QString bandwidth;
    };
    std::optional<First> first_;
};

// Where a row goes: the working channel its Location names, or with `renumber` the next one.
class Locations {
  public:
    explicit Locations(bool renumber) : renumber_(renumber) {}

    // The channel for the row on `line`, or nothing with the reason added to `problems`.
    std::optional<int> take(int line, const QString& text, std::vector<CsvProblem>& problems) {
        if (renumber_) return ++rows_;
        bool isNumber = false;
        const int location = text.trimmed().toInt(&isNumber);
        if (!isNumber || location < 1 || location > model::kRowsPerView) {
            problems.push_back({line, locationRefused(text)});
            outOfRange_ = outOfRange_ || isNumber;
            return std::nullopt;
        }
        const auto [earlier, first] = lineOfLocation_.emplace(location, line);
        if (!first) {
            problems.push_back(
                {line, QCoreApplication::translate("zq572", "Location %1 已在第 %2 行")
                           .arg(location)
                           .arg(earlier->second)});
            return std::nullopt;
        }
        return location;
    }
    // Whether numbering the rows in order would put away a Location outside the channels.
    bool renumberHelps(int rows) const { return outOfRange_ && rows <= model::kRowsPerView; }

  private:
    bool renumber_;
    int rows_ = 0;
    bool outOfRange_ = false;
    std::map<int, int> lineOfLocation_;
};

// The rows of a plan: every record after the header that is not blank ('#' notes are no
// records at all).
std::vector<const CsvRecord*> planRows(const std::vector<CsvRecord>& records, std::size_t first) {
    std::vector<const CsvRecord*> rows;
    for (std::size_t i = first; i < records.size(); ++i)
        if (!isBlankRecord(records[i])) rows.push_back(&records[i]);
    return rows;
}

// Only the columns the radio has are read, all of them ASCII; so a file saved in another
// encoding than UTF-8 (a spreadsheet's local one) still reads, its names and comments garbled.
// A byte order mark is dropped by the decoding itself.
Plan readPlan(const QByteArray& bytes, const CsvImportOptions& options) {
    const std::vector<CsvRecord> records = readCsv(QString::fromUtf8(bytes), CommentLines::Skipped);

    Plan plan;
    std::size_t header = 0;
    while (header < records.size() && isBlankRecord(records[header])) ++header;
    const std::optional<PlanLayout> layout =
        header < records.size() && records[header].error.isEmpty()
            ? planLayout(records[header].fields)
            : std::nullopt;
    if (!layout) {
        plan.problems.push_back({header < records.size() ? records[header].line : 1, notAPlan()});
        return plan;
    }
    const qsizetype columns = records[header].fields.size();
    const std::vector<const CsvRecord*> rows = planRows(records, header + 1);
    if (options.renumber && rows.size() > static_cast<std::size_t>(model::kRowsPerView)) {
        plan.problems.push_back(
            {0, QCoreApplication::translate("zq572", "信道表有 %1 行，而工作信道只有 %2 个")
                    .arg(rows.size())
                    .arg(model::kRowsPerView)});
        return plan;
    }

    Locations locations(options.renumber);
    ModeAgreement modes;
    for (const CsvRecord* record : rows) {
        if (!record->error.isEmpty()) {
            plan.problems.push_back({record->line, record->error});
            continue;
        }
        if (record->fields.size() != columns) {
            plan.problems.push_back(
                {record->line,
                 QCoreApplication::translate("zq572", "本行有 %1 个字段，而第一行有 %2 个")
                     .arg(record->fields.size())
                     .arg(columns)});
            continue;
        }
        const std::optional<int> location = locations.take(
            record->line, record->fields[layout->position[columnIndex(PlanColumn::Location)]],
            plan.problems);
        ParsedRow row = parsePlanRow(record->fields, *layout);
        if (row.request.bandwidth) {
            const QString mode = record->fields[layout->position[columnIndex(PlanColumn::Mode)]];
            if (const std::optional<QString> reason =
                    modes.take(record->line, mode, *row.request.bandwidth))
                row.problems.append(*reason);
        }
        for (const QString& reason : row.problems) plan.problems.push_back({record->line, reason});
        if (location && row.problems.isEmpty()) {
            row.request.location = *location;
            plan.requests.push_back({record->line, row.request});
        }
    }
    plan.bandwidth = modes.bandwidth();
    plan.renumberHelps = locations.renumberHelps(static_cast<int>(rows.size()));
    return plan;
}

// Takes what the editor tells while a row is confirmed; nothing reaches the user from here.
class ToldMessages final : public editor::Prompter {
  public:
    bool askOkCancel(const QString& text, const QString&) override {
        texts.append(text);
        return false;  // no question belongs to confirming a channel: change nothing
    }
    void tell(const QString& text, const QString&, editor::MessageIcon) override {
        texts.append(text);
    }
    QStringList texts;
};

// A tone the editor stored otherwise than asked (kept within the radio's range) is a row the
// radio cannot hold, unlike a frequency moved onto the raster, which is the same channel.
void compareTone(const QString& side, const QString& asked, const QString& stored,
                 QStringList& reasons) {
    const QString kept = model::trimPads(stored).toString();
    if (kept != asked)
        reasons.append(
            QCoreApplication::translate("zq572", "对讲机不能保存%1亚音 %2（会保存为 %3）")
                .arg(side, asked, kept));
}

QStringList confirmRequest(FormState& work, ToldMessages& told, const ChannelRequest& request) {
    told.texts.clear();
    work.selectRow(request.location);
    work.setEntryText(Entry::RxFrequency, request.rxFrequency);
    work.setEntryText(Entry::TxFrequency, request.txFrequency);
    work.setEntryText(Entry::RxTone, request.rxTone);
    work.setEntryText(Entry::TxTone, request.txTone);
    // Without the columns, the boxes stay as the channel loaded them.
    if (request.busyLock) work.setPanelCheck(PanelCheck::BusyLock, *request.busyLock);
    if (request.tailElimination)
        work.setPanelCheck(PanelCheck::TailElimination, *request.tailElimination);
    work.confirmChannel();

    QStringList reasons = told.texts;
    const model::ChannelRecord& stored = work.record(request.location);
    compareTone(QCoreApplication::translate("zq572", "接收"), request.rxTone,
                stored.field(model::Field::RxTone), reasons);
    if (!request.txFrequency.isEmpty())
        compareTone(QCoreApplication::translate("zq572", "发射"), request.txTone,
                    stored.field(model::Field::TxTone), reasons);
    return reasons;
}

// A frequency as the user reads one in kHz steps: "463.555", "463.55625", "410.000".
QString movedFrequency(std::int64_t tenHertz) {
    QString text = model::fixedDecimal(tenHertz, 5);
    while (text.endsWith(u'0') && text.size() - text.indexOf(u'.') > 4) text.chop(1);
    return text;
}

// A frequency the editor moved onto the raster, once for each distinct move: "463.553 → 463.555".
void addRasterMoves(const PlanRequest& planned, const model::ChannelRecord& stored,
                    std::vector<CsvProblem>& warnings) {
    QStringList moves;
    const auto compare = [&](const QString& asked, model::Field field) {
        if (asked.isEmpty()) return;
        const std::int64_t from = model::toTenHertz(model::numericValue(asked));
        const std::int64_t to = model::toTenHertz(model::numericValue(stored.field(field)));
        if (from == to) return;
        const QString move =
            QStringLiteral("%1 → %2").arg(movedFrequency(from), movedFrequency(to));
        if (!moves.contains(move)) moves.append(move);
    };
    compare(planned.request.rxFrequency, model::Field::RxFrequency);
    compare(planned.request.txFrequency, model::Field::TxFrequency);
    for (const QString& move : moves) warnings.push_back({planned.line, move});
}

// The scan list from the rows' Skip: channel 16, which the radio cannot scan, stays out with a
// warning. Scan is turned on when a channel is to be scanned and off when none is left, so that
// the radio scans what the plan says and a write is not refused for an empty list.
void applyScanList(FormState& work, const std::vector<PlanRequest>& requests,
                   std::vector<CsvProblem>& warnings) {
    const auto scannable = [](const PlanRequest& planned) {
        return planned.request.location <= model::kScanListSize;
    };
    const bool anyScanned = std::any_of(requests.begin(), requests.end(), [&](const auto& p) {
        return p.request.scanned.value_or(false) && scannable(p);
    });
    if (anyScanned) work.loadScanEnabled(true);
    bool listed = false;
    for (const PlanRequest& planned : requests) {
        if (!planned.request.scanned) continue;
        listed = true;
        if (scannable(planned)) {
            work.setScanListBox(planned.request.location - 1, *planned.request.scanned);
        } else if (*planned.request.scanned) {
            warnings.push_back(
                {planned.line,
                 QCoreApplication::translate(
                     "zq572", "CH%1 不能加入扫描（只有 CH01～CH%2 可以扫描），按 S 导入")
                     .arg(planned.request.location)
                     .arg(model::kScanListSize)});
        }
    }
    if (!listed || !work.check(editor::SettingCheck::ScanEnabled).checked) return;
    bool anyTicked = false;
    for (int box = 0; box < model::kScanListSize; ++box)
        anyTicked = anyTicked || work.scanListBox(box).checked;
    if (!anyTicked) work.loadScanEnabled(false);
}

// Confirms every request on `work`, which the caller has copied from the form, then sets what
// the plan says of the whole radio; messages go to the result, not to the form's prompter.
CsvImportResult confirmPlan(FormState& work, const Plan& plan) {
    editor::Prompter& prompter = work.prompter();
    ToldMessages told;
    work.setPrompter(told);
    if (work.channelView() != editor::ChannelView::Working) work.showWorkingChannels();

    CsvImportResult result;
    for (const PlanRequest& planned : plan.requests) {
        const QStringList reasons = confirmRequest(work, told, planned.request);
        for (const QString& reason : reasons) result.problems.push_back({planned.line, reason});
        if (reasons.isEmpty())
            addRasterMoves(planned, work.record(planned.request.location), result.warnings);
    }
    result.ok = result.problems.empty();
    if (result.ok) {
        applyScanList(work, plan.requests, result.warnings);
        if (plan.bandwidth) work.setComboText(editor::SettingCombo::Bandwidth, *plan.bandwidth);
        std::stable_sort(result.warnings.begin(), result.warnings.end(),
                         [](const CsvProblem& a, const CsvProblem& b) { return a.line < b.line; });
    }
    work.setPrompter(prompter);
    result.imported = result.ok ? static_cast<int>(plan.requests.size()) : 0;
    return result;
}

// The rows that could be read go through the editor even when others could not, so that one
// import lists every problem of the file.
CsvImportResult importPlan(FormState& state, const Plan& plan, CsvImportOptions options) {
    FormState work = state;
    CsvImportResult result = confirmPlan(work, plan);
    // A new configuration keeps the band in force when it takes the plan, else takes the first
    // band of the list that does. When none does, the problems told are those of the band that
    // leaves the fewest, so that a row is refused for what is wrong with it (a tone the radio
    // has not) and not also for a band it was never meant for.
    for (int position = 0;
         options.chooseBand && !result.ok && position < static_cast<int>(model::kBands.size());
         ++position) {
        FormState trial = state;
        trial.loadBand(position);
        CsvImportResult tried = confirmPlan(trial, plan);
        if (tried.problems.size() < result.problems.size()) {
            work = trial;
            result = tried;
        }
    }
    if (result.ok && plan.problems.empty()) {
        state = work;
        return result;
    }
    result.problems.insert(result.problems.begin(), plan.problems.begin(), plan.problems.end());
    std::stable_sort(result.problems.begin(), result.problems.end(),
                     [](const CsvProblem& a, const CsvProblem& b) { return a.line < b.line; });
    CsvImportResult refused;
    refused.problems = result.problems;
    refused.renumberHelps = plan.renumberHelps;
    return refused;
}

// A control character a field brought along (a NUL above all) is shown as its picture, so that
// it can neither end nor garble the message that quotes the field.
QString visibleText(QString text) {
    for (QChar& c : text) {
        if (c.unicode() < 0x20 && c != u'\n' && c != u'\t')
            c = QChar(static_cast<char16_t>(0x2400 + c.unicode()));
        else if (c.unicode() == 0x7F)
            c = QChar(static_cast<char16_t>(0x2421));
    }
    return text;
}

CsvImportResult withVisibleProblems(CsvImportResult result) {
    for (CsvProblem& problem : result.problems) problem.reason = visibleText(problem.reason);
    return result;
}

}  // namespace

QString renumberQuestion() {
    return QCoreApplication::translate("zq572",
                                       "信道表中有 Location 不在 1 到 %1 之间（有的信道表从 0 "
                                       "开始）。按文件中的顺序把各行导入 "
                                       "CH01、CH02……吗？")
        .arg(model::kRowsPerView);
}

CsvImportResult importChannelsCsv(FormState& state, QIODevice& device, CsvImportOptions options) {
    const QByteArray bytes = device.read(storage::kDocumentSizeLimit + 1);
    if (bytes.size() > storage::kDocumentSizeLimit)
        return {false, {{0, storage::FileResult(storage::FileProblem::TooLarge, {}).reason()}}, 0};
    return withVisibleProblems(importPlan(state, readPlan(bytes, options), options));
}

CsvImportResult importChannelsCsv(FormState& state, const QString& path, CsvImportOptions options) {
    const storage::SmallFile file = storage::readSmallFile(path, storage::kDocumentSizeLimit);
    if (!file.result.ok()) return {false, {{0, file.result.reason()}}, 0};
    return withVisibleProblems(importPlan(state, readPlan(file.bytes, options), options));
}

}  // namespace zq::files
