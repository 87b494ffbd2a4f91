#pragma once

namespace SUV
{
// What one row of a row-data list shows; the derived rows say what.
class RowDataC
{
public:
    RowDataC() = default;
    RowDataC(const RowDataC&) = delete;
    RowDataC& operator=(const RowDataC&) = delete;
    virtual ~RowDataC() = default;
};
} // namespace SUV
