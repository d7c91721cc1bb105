#pragma once

namespace ui {

// What the question at the end of a desktop session needs of the session: whether the program
// may ask the user now, and how it lets the session go on or holds it back.
class SessionEnd {
public:
    virtual ~SessionEnd() = default;
    virtual bool AllowsInteraction() = 0;
    // The program is done asking; the session may go on with other programs.
    virtual void Release() = 0;
    // The session's end is held back.
    virtual void Cancel() = 0;
};

}  // namespace ui
