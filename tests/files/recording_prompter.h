#pragma once

#include "editor/prompter.h"

#include <QString>

#include <vector>

namespace zq::testing {

// Answers every question with a fixed answer and keeps what was asked and told.
class RecordingPrompter : public editor::Prompter {
  public:
    struct Message {
        QString text;
        QString title;
        editor::MessageIcon icon;
        friend bool operator==(const Message&, const Message&) = default;
    };

    bool askOkCancel(const QString& text, const QString&) override {
        questions.push_back(text);
        return answer;
    }
    void tell(const QString& text, const QString& title, editor::MessageIcon icon) override {
        messages.push_back({text, title, icon});
    }

    bool answer = true;
    std::vector<QString> questions;
    std::vector<Message> messages;
};

}  // namespace zq::testing
