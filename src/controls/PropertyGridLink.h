#pragma once

#include <QString>

namespace controls {

// What the rows of a grid need from the grid that shows them. Kept narrow so the rows work, and
// can be tried, without a window.
class PropertyGridLink {
public:
    virtual ~PropertyGridLink() = default;

    virtual void RepaintRows() = 0;
    virtual int CurrentIndex() const = 0;
    virtual bool HasEditor() const = 0;
    virtual void SetEditorText(const QString& text) = 0;
    // The collection finished an update: refresh metrics, paint and the editor.
    virtual void RowsUpdated() = 0;
};

}  // namespace controls
