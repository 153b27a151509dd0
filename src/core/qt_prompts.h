#pragma once

#include "core/prompts.h"

class QWidget;

namespace tf {

class QtPrompts : public Prompts {
public:
    void notice(const std::string& text) override;
    bool ask(const std::string& text) override;
};

} // namespace tf
