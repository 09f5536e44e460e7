#pragma once
// Takes the place of the message boxes while it lives: keeps every box a window showed and
// answers its questions from a queue. A question with no answer queued fails the test.

#include "shell/ui/messages.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

class MessageRecorder : public shell::ui::Messages {
public:
    MessageRecorder() : replacement_(*this) {}

    QMessageBox::StandardButton show(QWidget*, const shell::ui::MessageBoxRequest& request) override
    {
        shown.push_back(request);
        if (request.buttons == QMessageBox::Ok)
            return QMessageBox::Ok;
        if (answers.empty()) {
            ADD_FAILURE() << "unanswered question: " << request.text.toStdString();
            return request.defaultButton;
        }
        const QMessageBox::StandardButton answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::vector<shell::ui::MessageBoxRequest> shown;
    std::deque<QMessageBox::StandardButton> answers;

private:
    shell::ui::MessagesReplacement replacement_;
};
