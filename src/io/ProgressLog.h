#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/ProgressSink.h"

namespace io {

// Keeps what a piece of work reports, to be told to the real progress later, in the same order.
class ProgressLog final : public model::ProgressSink {
public:
    void Show() override;
    void Hide() override;
    void SetMax(int max) override;
    void SetPosition(int position) override;
    void SetStepText(const std::string& utf8) override;
    void Step() override;
    void ProcessMessages() override;

    void ReplayTo(model::ProgressSink& progress) const;

private:
    std::vector<std::function<void(model::ProgressSink&)>> calls_;
};

}  // namespace io
