#pragma once

#include <string>

namespace tf {

struct LocalDateTime {
    int year = 2000, month = 1, day = 1; // month 1..12
    int hour = 0, minute = 0, second = 0; // hour 0..23
    int weekday = 6;                     // 0 = Sunday
};

// "7:05:32 PM", whatever the machine's locale: other parts cut this text.
std::string longTimeText(const LocalDateTime& t);
// "Saturday, December 12, 2026".
std::string longDateText(const LocalDateTime& t);

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDateTime now() const = 0;
};

class SystemClock : public Clock {
public:
    LocalDateTime now() const override;
};

} // namespace tf
