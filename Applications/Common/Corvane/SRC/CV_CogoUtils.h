#pragma once

namespace CV
{
// The COGO tools' result lines of the road application.
class CogoUtilsC
{
public:
    virtual ~CogoUtilsC() = default;
};
} // namespace CV
