#pragma once

#include "core/clock.h"
#include "core/prompts.h"

#include <deque>
#include <string>
#include <vector>

namespace tf::test {

class FakeClock : public Clock {
public:
    LocalDateTime time{2026, 12, 12, 19, 5, 32, 6};
    LocalDateTime now() const override { return time; }
};

// Records every message and answers questions from a queue (no when empty).
class FakePrompts : public Prompts {
public:
    std::vector<std::string> notices;
    std::vector<std::string> questions;
    std::deque<bool> answers;

    void notice(const std::string& text) override { notices.push_back(text); }
    bool ask(const std::string& text) override
    {
        questions.push_back(text);
        if (answers.empty())
            return false;
        bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

} // namespace tf::test
