/*
 * Each call is stored as a closure holding its argument, so the whole sequence can be played into
 * another sink later. Nothing is forwarded while recording.
 */
#include "io/ProgressLog.h"

namespace io {

void ProgressLog::Show() {
    calls_.emplace_back([](model::ProgressSink& progress) { progress.Show(); });
}

void ProgressLog::Hide() {
    calls_.emplace_back([](model::ProgressSink& progress) { progress.Hide(); });
}

void ProgressLog::SetMax(int max) {
    calls_.emplace_back([max](model::ProgressSink& progress) { progress.SetMax(max); });
}

void ProgressLog::SetPosition(int position) {
    calls_.emplace_back(
        [position](model::ProgressSink& progress) { progress.SetPosition(position); });
}

void ProgressLog::SetStepText(const std::string& utf8) {
    // The text is captured by value, because the caller's string may be gone by the time of the
    // replay.
    calls_.emplace_back([utf8](model::ProgressSink& progress) { progress.SetStepText(utf8); });
}

void ProgressLog::Step() {
    calls_.emplace_back([](model::ProgressSink& progress) { progress.Step(); });
}

void ProgressLog::ProcessMessages() {
    calls_.emplace_back([](model::ProgressSink& progress) { progress.ProcessMessages(); });
}

// The log is not emptied, so a second replay repeats every call.
void ProgressLog::ReplayTo(model::ProgressSink& progress) const {
    for (const auto& call : calls_) {
        call(progress);
    }
}

}  // namespace io
