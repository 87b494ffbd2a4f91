#pragma once
#include "Common/StringC.h"
#include "GUI/GModelC.h"
#include "ODM/DbObjectC.h"

#include <vector>

namespace TPI
{
class InstrumentSetupC;
class MeasConfigC;
} // namespace TPI

namespace SOA
{
class SetsModelC;

// One point of a point group: its id and job point, its direction from the station once
// computed (-1.0 before), and whether it is measured automatically.
struct PointInfoC
{
    StringC strPointId;
    ODM::DbObjectC refPoint;
    double dHz = -1.0;
    bool bAutoSurvey = true;
};

// The point group the targets of the sets come from: its points in list order, ordered by
// their direction from the station when the configuration asks for it, and handed to the
// sets model as its targets.
class PointsListsModelC : public GUI::GModelC
{
public:
    // The message that a group has more points than the sets take.
    static constexpr long MSG_TooManyTargets = 5920;
    static constexpr unsigned long TXT_TooManyTargets = 86;

    explicit PointsListsModelC(SetsModelC* poSetsModel);

    std::vector<PointInfoC>& GetPoints() { return m_vecPoints; }
    // The 1-based place of the first point of that id, letters compared without case; 0 for none.
    unsigned short FindPoint(const StringC& strPointId) const;
    bool ContainsPoint(const StringC& strPointId) const { return FindPoint(strPointId) != 0; }

    // The horizontal direction (and the zenith angle where the point has a height) from the
    // station to the point, brought into one turn; V and the face are -1.0 without a height.
    // False for a point without a position.
    bool GetPointAngles(double& dHz, double& dV, double& dFace, const ODM::DbObjectC& oPoint,
                        const TPI::MeasConfigC& oConfig, const TPI::InstrumentSetupC& oSetup) const;
    // Orders the points by direction, starting after the largest gap between neighbours.
    void SortPointsByAngle();
    // The points become the sets model's targets, in list order; false, and the sets model
    // as it was, for a group of more targets than the sets take (the surveyor is told).
    bool TransferToSetsModel();
    bool IsListTransferred() const { return m_bTransferred; }
    // The sets model's targets whose point left the group go, each once.
    void RemoveMissingTargets();

private:
    SetsModelC* m_pSetModel;
    std::vector<PointInfoC> m_vecPoints;
    bool m_bTransferred = false;
};
} // namespace SOA
