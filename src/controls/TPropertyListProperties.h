#pragma once

#include <memory>
#include <vector>

#include "controls/TPropertyListProperty.h"

namespace controls {

class PropertyGridLink;

// The rows of a property grid, owned by the grid. Adding rows and every EndUpdate refresh the
// grid.
class TPropertyListProperties final {
public:
    explicit TPropertyListProperties(PropertyGridLink* grid);
    TPropertyListProperties(const TPropertyListProperties&) = delete;
    TPropertyListProperties& operator=(const TPropertyListProperties&) = delete;

    int Count() const { return static_cast<int>(rows_.size()); }
    // Row i, from 0; an index outside the rows throws std::out_of_range.
    TPropertyListProperty& Items(int i);
    const TPropertyListProperty& Items(int i) const;
    int IndexOf(const TPropertyListProperty& row) const;

    TPropertyListProperty& Add();
    void Clear();

    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();
    int UpdateCount() const { return updateCount_; }

    PropertyGridLink* Grid() const { return grid_; }

private:
    PropertyGridLink* grid_;
    std::vector<std::unique_ptr<TPropertyListProperty>> rows_;
    int updateCount_ = 0;
};

}  // namespace controls
