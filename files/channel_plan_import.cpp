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
};

bool isBlankRecord(const CsvRecord& record) {
    return record.error.isEmpty() &&
           std::all_of(record.fields.begin(), record.fields.end(),
                       [](const QString& field) { return field.isEmpty(); });
}

QString notAPlan() {
    const QStringList options = planHeader(true).mid(kCommonColumnCount);
    return QCoreApplication::translate("zq572", "不是信道表：第一行必须是 %1（后面可以再加 ,%2）")
        .arg(planHeader(false).join(QLatin1Char(',')), options.join(QLatin1Char(',')));
}

// Only the columns the radio has are read, all of them ASCII; so a file saved in another
// encoding than UTF-8 (a spreadsheet's local one) still reads, its names and comments garbled.
// A byte order mark is dropped by the decoding itself.
Plan readPlan(const QByteArray& bytes) {
    const std::vector<CsvRecord> records = readCsv(QString::fromUtf8(bytes));

    Plan plan;
    if (records.empty() || !records.front().error.isEmpty() ||
        (records.front().fields != planHeader(false) &&
         records.front().fields != planHeader(true))) {
        plan.problems.push_back({1, notAPlan()});
        return plan;
    }
    const qsizetype columns = records.front().fields.size();
    std::map<int, int> lineOfLocation;
    for (std::size_t i = 1; i < records.size(); ++i) {
        const CsvRecord& record = records[i];
        if (isBlankRecord(record)) continue;
        if (!record.error.isEmpty()) {
            plan.problems.push_back({record.line, record.error});
            continue;
        }
        if (record.fields.size() != columns) {
            plan.problems.push_back({record.line, QCoreApplication::translate(
                                                      "zq572", "本行有 %1 个字段，而第一行有 %2 个")
                                                      .arg(record.fields.size())
                                                      .arg(columns)});
            continue;
        }
        const ParsedRow row = parsePlanRow(record.fields);
        for (const QString& reason : row.problems) plan.problems.push_back({record.line, reason});
        const int location = row.request.location;
        if (location == 0) continue;
        const auto [earlier, first] = lineOfLocation.emplace(location, record.line);
        if (!first) {
            plan.problems.push_back(
                {record.line, QCoreApplication::translate("zq572", "Location %1 已在第 %2 行")
                                  .arg(location)
                                  .arg(earlier->second)});
        } else if (row.problems.isEmpty()) {
            plan.requests.push_back({record.line, row.request});
        }
    }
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

// Confirms every request on `work`, which the caller has copied from the form; messages go to
// the result, not to the form's prompter.
CsvImportResult confirmPlan(FormState& work, const std::vector<PlanRequest>& requests) {
    editor::Prompter& prompter = work.prompter();
    ToldMessages told;
    work.setPrompter(told);
    if (work.channelView() != editor::ChannelView::Working) work.showWorkingChannels();

    CsvImportResult result;
    for (const PlanRequest& planned : requests)
        for (const QString& reason : confirmRequest(work, told, planned.request))
            result.problems.push_back({planned.line, reason});
    work.setPrompter(prompter);
    result.ok = result.problems.empty();
    result.imported = result.ok ? static_cast<int>(requests.size()) : 0;
    return result;
}

// The rows that could be read go through the editor even when others could not, so that one
// import lists every problem of the file.
CsvImportResult importPlan(FormState& state, const Plan& plan, CsvImportOptions options) {
    FormState work = state;
    CsvImportResult result = confirmPlan(work, plan.requests);
    // A new configuration keeps the band in force when it takes the plan, else takes the first
    // band of the list that does.
    for (int position = 0;
         options.chooseBand && !result.ok && position < static_cast<int>(model::kBands.size());
         ++position) {
        FormState trial = state;
        trial.loadBand(position);
        CsvImportResult tried = confirmPlan(trial, plan.requests);
        if (tried.ok) {
            work = trial;
            result = tried;
            break;
        }
    }
    if (result.ok && plan.problems.empty()) {
        state = work;
        return result;
    }
    result.problems.insert(result.problems.begin(), plan.problems.begin(), plan.problems.end());
    std::stable_sort(result.problems.begin(), result.problems.end(),
                     [](const CsvProblem& a, const CsvProblem& b) { return a.line < b.line; });
    return {false, result.problems, 0};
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

CsvImportResult importChannelsCsv(FormState& state, QIODevice& device, CsvImportOptions options) {
    const QByteArray bytes = device.read(storage::kDocumentSizeLimit + 1);
    if (bytes.size() > storage::kDocumentSizeLimit)
        return {false, {{0, storage::FileResult(storage::FileProblem::TooLarge, {}).reason()}}, 0};
    return withVisibleProblems(importPlan(state, readPlan(bytes), options));
}

CsvImportResult importChannelsCsv(FormState& state, const QString& path, CsvImportOptions options) {
    const storage::SmallFile file = storage::readSmallFile(path, storage::kDocumentSizeLimit);
    if (!file.result.ok()) return {false, {{0, file.result.reason()}}, 0};
    return withVisibleProblems(importPlan(state, readPlan(file.bytes), options));
}

}  // namespace zq::files
