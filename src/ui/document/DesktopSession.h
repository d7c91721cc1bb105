#pragma once

#include "ui/document/SessionEnd.h"

class QSessionManager;

namespace ui {

// The ending desktop session as the session manager hands it to the program.
class DesktopSession final : public SessionEnd {
public:
    explicit DesktopSession(QSessionManager& session) : session_(session) {}
    bool AllowsInteraction() override;
    void Release() override;
    void Cancel() override;

private:
    QSessionManager& session_;
};

}  // namespace ui
