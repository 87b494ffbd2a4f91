#pragma once
#include <utility>
#include "GUI/ModelHandlerC.h"
#include "ODM/DbObjectC.h"
#include "TBL/SurveyModelC.h"
#include "THP_SetsModelData.h"

#include <memory>

namespace THP
{
class ConfigModelC;

// The survey model of the hidden point survey: the total station's survey model with the
// configuration, the state the controllers hand each other and the point vector, read and
// written through its current index, and the operations on the measurement job's points of
// the current application record. A job-database error is reported (7777) and answered
// with false.
class THPModelC : public TBL::SurveyModelC
{
public:
    explicit THPModelC(ConfigModelC* poConfigModel);
    ~THPModelC() override;

    ConfigModelC* GetConfigModel() const { return m_poConfigModel; }
    SetsModelDataC* GetSetsModelData() const { return m_poSetsData.get(); }
    ODM::DbObjectC GetApplication() const { return m_poSetsData->m_oApplication; }
    void SetApplication(const ODM::DbObjectC& oApplication) { m_poSetsData->m_oApplication = oApplication; }
    // The name of the current measurement job; empty without one.
    StringC GetMeasJobName() const;
    // The hidden point stored last.
    const ODM::DbObjectC& GetLastHiddenPoint() const { return m_oLastHiddenPoint; }
    void SetLastHiddenPoint(const ODM::DbObjectC& oPoint) { m_oLastHiddenPoint = oPoint; }
    // What a store told the surveyor, kept for the survey of the next hidden point to say
    // with its first prompt; taken once.
    void SetStoredNote(const StringC& strNote) { m_strStoredNote = strNote; }
    StringC TakeStoredNote() { return std::exchange(m_strStoredNote, StringC()); }

    unsigned short GetActRefl() const { return m_poSetsData->m_nActRefl; }
    void SetActRefl(unsigned short nRefl) { m_poSetsData->m_nActRefl = nRefl; }
    bool IsConfigFromSurvey() const { return m_poSetsData->m_bConfigFromSurvey; }
    void SetConfigFromSurvey(bool b) { m_poSetsData->m_bConfigFromSurvey = b; }
    bool IsHiddenPointValid() const { return m_poSetsData->m_bHiddenPointValid; }
    void SetHiddenPointValid(bool b) { m_poSetsData->m_bHiddenPointValid = b; }
    bool IsNewApplNeeded() const { return m_poSetsData->m_bNewApplNeeded; }
    void SetNewApplNeeded(bool b) { m_poSetsData->m_bNewApplNeeded = b; }
    bool IsFocusRodData() const { return m_poSetsData->m_bFocusRodData; }
    void SetFocusRodData(bool b) { m_poSetsData->m_bFocusRodData = b; }
    StringC GetJobName() const { return m_poSetsData->m_strJobName; }
    void SetJobName(const StringC& strName) { m_poSetsData->m_strJobName = strName; }
    bool IsDistOnly() const { return m_poSetsData->m_bDistOnly; }
    void SetDistOnly(bool b) { m_poSetsData->m_bDistOnly = b; }
    bool IsNorthFirst() const { return m_poSetsData->m_bNorthFirst; }
    void SetNorthFirst(bool b) { m_poSetsData->m_bNorthFirst = b; }
    float GetSavedReflHeight() const { return m_poSetsData->m_fSavedReflHeight; }
    void SetSavedReflHeight(float f) { m_poSetsData->m_fSavedReflHeight = f; }
    long GetCoordOrder() const { return m_poSetsData->m_lCoordOrder; }
    void SetCoordOrder(long l) { m_poSetsData->m_lCoordOrder = l; }
    unsigned short GetPointsVecIdx() const { return m_poSetsData->m_nPointIdx; }
    void SetPointsVecIdx(unsigned short n) { m_poSetsData->m_nPointIdx = n; }

    unsigned short GetPointsVecSize() const;
    // True on an empty vector and at its last element.
    bool IsPointsVecAtEnd() const;
    // False at the end, where the index stays.
    bool NextPointsVec();
    // To the last element (true) or the first (false).
    void MovePointsVecTo(bool bLast);
    // An empty element, made the current one.
    bool AppendPointsVec();
    void ClearPointsVec();
    // Removes the current element; the index moves one back (not below 0).
    bool ErasePointsVecCurrent();

    // The current element; the index must lie inside the vector.
    PointC& Current() const;
    StringC GetPointVecID() const { return Current().strPointId; }
    void SetPointVecID(const StringC& strId) { Current().strPointId = strId; }
    double GetHz() const { return Current().dHz; }
    void SetHz(double d) { Current().dHz = d; }
    double GetV() const { return Current().dV; }
    void SetV(double d) { Current().dV = d; }
    double GetHorizDist() const { return Current().dHorizDist; }
    void SetHorizDist(double d) { Current().dHorizDist = d; }
    double GetSlopeDist() const { return Current().dSlopeDist; }
    void SetSlopeDist(double d) { Current().dSlopeDist = d; }
    double GetHtDiff() const { return Current().dHtDiff; }
    void SetHtDiff(double d) { Current().dHtDiff = d; }
    double GetCoordNorth() const { return Current().dNorth; }
    void SetCoordNorth(double d) { Current().dNorth = d; }
    double GetCoordEast() const { return Current().dEast; }
    void SetCoordEast(double d) { Current().dEast = d; }
    double GetCoordElev() const { return Current().dElev; }
    void SetCoordElev(double d) { Current().dElev = d; }
    bool IsComputedPoint() const { return Current().bComputed; }
    void SetComputedPoint(bool b) { Current().bComputed = b; }
    bool IsPointMeasured() const { return Current().bMeasured; }
    void SetPointMeasured(bool b) { Current().bMeasured = b; }

    // The measured point of that id that belongs to the current application record; the
    // found flag stays false without an application record.
    bool FindApplMeasurement(ODM::DbObjectC& oMeasPoint, const StringC& strPointId, bool* pbFound) const;
    // Deletes the point with its measurement and records.
    bool DelMeasurement(const ODM::DbObjectC& oMeasPoint) const;
    // Deletes the stored point of that element of the point vector (the id the store wrote
    // there) and marks the element not measured; false when the job fails.
    bool DelReflectorPoint(unsigned short nIdx);
    // Deletes the application record's points but the hidden points.
    bool DelAuxPoint() const;
    bool DelApplPoints() const;
    bool DelApplication() const;

    // A value not above -99990 is one not available: "-----". Distances in the surveyor's unit with
    // the display's decimals; angles in the display's angle unit, each operation's text kept
    // until its next call.
    static const StringC& FormatDistance(double dDistance);
    static const StringC& FormatAngle(double dAngle);
    static const StringC& FormatAngleDMS(double dAngle);
    static constexpr double NOT_AVAILABLE = -99990.0;

    // Grid azimuth from the first point to the second, [0, 2pi).
    static double CalcAzimuth(double dN0, double dE0, double dN, double dE);
    // The zenith angle from the instrument's axis (the station raised by ih) to the point.
    static double CalcZenithAngle(double dNs, double dEs, double dHs, double dN, double dE, double dH, double dIh);

private:
    // The measured points of the current application record (of that id when given).
    std::vector<ODM::DbObjectC> FindApplPoints(const ODM::DbDatabaseC& oJob, const StringC* pstrPointId) const;

    ODM::DbObjectC m_oLastHiddenPoint;
    StringC m_strStoredNote;
    ConfigModelC* m_poConfigModel;
    GUI::ModelHandlerC m_oConfigHolder;
    std::unique_ptr<SetsModelDataC> m_poSetsData;
};
} // namespace THP
