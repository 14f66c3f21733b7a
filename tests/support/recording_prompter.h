// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/prompter.h"

#include <QString>

#include <deque>
#include <ostream>
#include <vector>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace zq::test_support {

using editor::MessageIcon;
using editor::Prompter;

// Answers questions from a queue (OK when it runs dry, so a forgotten answer shows up as an
// unexpected question in the record) and records every box shown.
class RecordingPrompter : public Prompter {
  public:
    struct Shown {
        QString text;
        QString title;
        bool question = false;
        MessageIcon icon = MessageIcon::None;
        friend bool operator==(const Shown&, const Shown&) = default;
    };

    void answer(bool ok) { answers_.push_back(ok); }

    bool askOkCancel(const QString& text, const QString& title) override {
        shown.push_back({text, title, true, MessageIcon::Warning});
        if (answers_.empty()) return true;
        const bool ok = answers_.front();
        answers_.pop_front();
        return ok;
    }

    void tell(const QString& text, const QString& title, MessageIcon icon) override {
        shown.push_back({text, title, false, icon});
    }

    std::vector<QString> texts() const {
        std::vector<QString> result;
        for (const Shown& s : shown) result.push_back(s.text);
        return result;
    }
    std::size_t unansweredCount() const { return answers_.size(); }

    std::vector<Shown> shown;

  private:
    std::deque<bool> answers_;
};

}  // namespace zq::test_support
