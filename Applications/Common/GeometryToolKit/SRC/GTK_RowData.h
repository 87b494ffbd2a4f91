#pragma once

namespace GTK
{
// A row of a list held in memory; a list deletes its rows through this destructor.
class RowDataC
{
public:
    RowDataC() = default;
    RowDataC(const RowDataC&) = default;
    RowDataC& operator=(const RowDataC&) = default;
    virtual ~RowDataC() = default;
};
} // namespace GTK
