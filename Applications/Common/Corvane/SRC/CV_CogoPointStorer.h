#pragma once

namespace CV
{
// Stores the points of the COGO tools of the road application.
class CogoPointStorerC
{
public:
    virtual ~CogoPointStorerC() = default;
};
} // namespace CV
