#pragma once

#include <string>

namespace model {

// What a long operation reports while it runs; the progress window implements it.
// Protocol: Show (the caller then disables the main window), per phase SetMax, SetPosition(0),
// SetStepText, then Step and ProcessMessages after each unit of work; Hide at the end, on every
// way out.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetMax(int max) = 0;
    virtual void SetPosition(int position) = 0;
    virtual void SetStepText(const std::string& utf8) = 0;
    virtual void Step() = 0;             // moves the bar by 1; past the maximum it stays full
    virtual void ProcessMessages() = 0;  // lets pending window messages run
};

// For callers without a window (command-line tool, tests).
class NullProgress final : public ProgressSink {
public:
    void Show() override {}
    void Hide() override {}
    void SetMax(int) override {}
    void SetPosition(int) override {}
    void SetStepText(const std::string&) override {}
    void Step() override {}
    void ProcessMessages() override {}
};

}  // namespace model
