#pragma once
#include "Common/StringC.h"
#include "GUI/ModelC.h"
#include "ODM/DbObjectC.h"

namespace CVE_COG
{
// The inverse between two points of the measurement job, as its page shows it and as it is
// stored: direction (an azimuth), distances, height difference, inclination and the
// coordinate differences, with what of them is valid.
class InverseModelC : public GUI::ModelC
{
public:
    // Answers of Compute.
    enum ComputeResultE : long
    {
        IR_Computed = 0,
        IR_NoFrom = 1,
        IR_NoTo = 2,
        // One point has only a plan position, the other only a height.
        IR_KindsDiffer = 3,
        // Heights of kinds that are unknown or cannot be brought to one kind.
        IR_HeightKinds = 4,
        IR_Conversion = 5
    };
    static constexpr long CTRL_PointFrom = 100;
    static constexpr long CTRL_PointTo = 101;
    // The job's application record of the inverse's results.
    static constexpr long APPL_TYPE = 10021;

    // The quadrant letters of an azimuth: "NE", "SE", "SW" or "NW"; empty for no number.
    static StringC GetQuadrant(double dBearing);

    // The inverse from one job point to the other. The validity flags are cleared first and
    // set only by a computation that answers IR_Computed; the values of a failed one stay as
    // they were. A conversion that fails shows its message when asked to and names the line
    // of the point it failed on.
    long Compute(const ODM::DbObjectC& oFrom, const ODM::DbObjectC& oTo, bool bShowErrors, long& lFailedLine);
    // A new result record of the last computation, linked to the To point and to the
    // application record (registered first when the job refused it before); false, nothing
    // stored and the error shown, when the job refuses either.
    bool StoreResult();
    // The job's application record of the inverse, made when missing, with its task; a job
    // that refuses it is shown and leaves no record.
    void RegisterApplication();

    StringC m_strPointFrom;
    StringC m_strPointTo;
    ODM::DbObjectC m_refTpFrom;
    ODM::DbObjectC m_refTpTo;
    double m_dBearing = 0.0;
    double m_dHorizDist = 0.0;
    double m_dDiffHeight = 0.0;
    double m_dSlopeDist = 0.0;
    double m_dGrade = 0.0;
    double m_dDiffEasting = 0.0;
    double m_dDiffNorthing = 0.0;
    bool m_bHeightValid = false;
    bool m_bPositionValid = false;
    bool m_bNoDirection = false;
    ODM::DbObjectC m_refAppl;
    long m_nActivePointCtrl = 0;
};
} // namespace CVE_COG
