#pragma once
#include "ABL/SelectionInfoI.h"
#include "UTL/ExecuteTesterI.h"

#include <boost/shared_ptr.hpp>

#include <optional>

namespace ABL
{
// Turns the total station's telescope towards a place chosen on a map: the position
// tapped last in plan, or the point selected on a point layer. It runs only while the
// instrument is set up on a station and measures with it.
class TurnToCommandC : public UTL::CommandI
{
public:
    enum TargetE
    {
        TT_Here = 0,
        TT_Point = 1,
    };
    struct TargetS
    {
        double dEast;
        double dNorth;
        // Empty when the place has no height: the telescope keeps its zenith angle.
        std::optional<double> oHeight;
    };

    TurnToCommandC(TargetE eTarget, const boost::shared_ptr<SelectionInfoI>& spSelectionInfo);

    void Execute() override;
    bool IsExecutable() override;

    // Where the telescope would turn to; empty when the map offers no such place.
    std::optional<TargetS> FindTarget() const;

private:
    TargetE m_eTarget;
    boost::shared_ptr<SelectionInfoI> m_spSelectionInfo;
};
} // namespace ABL
