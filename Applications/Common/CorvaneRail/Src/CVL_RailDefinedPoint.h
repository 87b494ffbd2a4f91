#pragma once

namespace CVL
{
class RailSetoutMethodI;

// A point the surveyor gives by its coordinates (items 80-82) made a rail stake point: its
// chainage and its offset to the task's rail, so that staking goes on as at any defined
// chainage.
class RailDefinedPointC
{
public:
    static constexpr long RESULT_Ok = 0;
    static constexpr long RESULT_NotOnTrack = 2;
    static constexpr long RESULT_MissingObject = 11;

    explicit RailDefinedPointC(RailSetoutMethodI& oMethod) : m_oMethod(oMethod) {}

    // The defined chainage (45), the offset to the selected rail (184), the offset type
    // (437) 0 and the defined offsets switched on (192), each announced; nothing is
    // written unless the result is RESULT_Ok. The chainage centreline's failure code is
    // handed on as it comes.
    long Compute();

private:
    RailSetoutMethodI& m_oMethod;
};
} // namespace CVL
