#pragma once
#include "ODM/DbObjectC.h"

#include <array>
#include <ctime>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

namespace ODM
{
class DbDatabaseC;
struct DbPointS;
} // namespace ODM

namespace EXP
{
// Writes a job's points, lines and areas, set-ups and observations as a LandXML 1.0, 1.1
// or 1.2 document in UTF-8. Lengths go out in the chosen linear unit, angles in the chosen
// angular unit; numbers in their shortest form that reads back to the same value.
class LandXmlWriterC
{
public:
    // The data kinds, by the index the export's switches give them.
    enum DataKindE
    {
        DK_Points = 0,       // always written
        DK_Codes = 1,        // the points' codes, once each, as Features beside them
        DK_Lines = 2,        // lines and areas as PlanFeatures
        DK_Description = 3,  // a point's annotation as its desc
        DK_Setups = 4,       // an InstrumentSetup per set-up
        DK_Observations = 5, // the set-ups' raw observations (needs DK_Setups)
        DK_CoordSystem = 6,  // the job's coordinate system
        DK_Surfaces = 7,     // the job's terrain models as TIN surfaces
        DK_Removed = 8,      // removed points too, as destroyed
        DK_Project = 9,      // the job's name and description as the Project
        DK_Count = 10
    };

    // What one document held.
    struct StatisticsS
    {
        long m_lPoints = 0;
        long m_lLines = 0; // lines and areas
        long m_lSetups = 0;
        long m_lObservations = 0;
        long m_lSurfaces = 0;
        long m_lAlignments = 0;
    };

    explicit LandXmlWriterC(const ODM::DbDatabaseC& oJob);

    // nMinor 0, 1 or 2: the LandXML version 1.nMinor; others are taken as 2.
    void SetVersion(int nMinor) { m_nMinor = nMinor == 0 || nMinor == 1 ? nMinor : 2; }
    int GetVersion() const { return m_nMinor; }
    // The linear unit codes 1 mm, 2 cm, 3 m, 4 km, 5 ft, 6 US ft, 7 in, 8 mi; the angular
    // unit codes 1 radian, 2 gon, 3 decimal degrees, 4 degrees packed as D.MMSS. Other codes
    // are taken as metre and gon.
    void SetUnits(int nLinear, int nAngular);
    void SetDataKind(int nIndex, bool bOn);
    bool HasDataKind(int nIndex) const;
    // The moment the document says it was written.
    void SetTime(std::time_t tTime) { m_tTime = tTime; }
    // A design job written beside the job, in LandXML 1.2 only: a road, rail or tunnel
    // job's stringlines as alignments, a DTM job's terrain models as surfaces. Null: none.
    void SetDesignJob(ODM::DbDatabaseC* poDesign) { m_poDesign = poDesign; }

    // The whole document, the given points in their order. False when the stream failed;
    // throws ODM::DbErrorC as the job does.
    bool Write(std::ostream& oOut, const std::vector<ODM::DbObjectC>& vecPoints);
    const StatisticsS& GetStatistics() const { return m_oStatistics; }

    // The number in its shortest round-trip form.
    static std::string FormatNumber(double dValue);
    // The text with XML's special characters as references, ready for an attribute.
    static std::string Escape(const std::string& strText);

private:
    struct SetupS
    {
        unsigned long m_ulRecord = 0;
        ODM::DbObjectC m_oStation;
        double m_dInstrumentHeight = 0.0;
        std::vector<size_t> m_vecObservations; // indices of the measurements from it
    };
    struct ObservationS
    {
        unsigned long m_ulRecord = 0;
        unsigned long m_ulStation = 0; // the station point's id
        ODM::DbObjectC m_oTarget;
        double m_dHz = 0.0;
        double m_dV = 0.0;
        double m_dSlope = 0.0;
        double m_dTargetHeight = 0.0;
    };

    std::string JobName() const;
    void WriteHeader(std::ostream& oOut) const;
    void WriteUnits(std::ostream& oOut) const;
    void WriteCoordinateSystem(std::ostream& oOut) const;
    void WriteProject(std::ostream& oOut) const;
    void WritePoints(std::ostream& oOut, const std::vector<ODM::DbObjectC>& vecPoints);
    // False when the point does not go into the file.
    bool WritePoint(std::ostream& oOut, const ODM::DbPointS& oPoint);
    void WritePlanFeatures(std::ostream& oOut);
    bool WriteFeature(std::ostream& oOut, const ODM::DbObjectC& oRef);
    void WriteSurfaces(std::ostream& oOut);
    void WriteSurfacesOf(std::ostream& oOut, const ODM::DbDatabaseC& oJob);
    bool IsDesignTerrain() const;
    void WriteAlignments(std::ostream& oOut);
    void CollectSurvey(std::vector<SetupS>& vecSetups, std::vector<ObservationS>& vecObservations) const;
    void WriteSurvey(std::ostream& oOut);
    void WriteObservations(std::ostream& oOut, const std::string& strSetup, const SetupS& oSetup,
                           const std::vector<ObservationS>& vecObservations);
    std::string Coordinates(double dNorth, double dEast, double dHeight) const;
    std::string Length(double dMetres) const;
    std::string SingleLength(double dMetres) const;
    std::string Angle(double dRadians) const;
    // The job's point of that id, as the points were read for the document; null when none.
    const ODM::DbPointS* JobPoint(unsigned long ulId) const;

    const ODM::DbDatabaseC& m_oJob;
    ODM::DbDatabaseC* m_poDesign = nullptr;
    int m_nMinor = 2;
    int m_nLinear = 3;
    int m_nAngular = 2;
    double m_dMetresPerUnit = 1.0;
    std::array<bool, DK_Count> m_abKinds{};
    std::time_t m_tTime = 0;
    StatisticsS m_oStatistics;
    // Every point of the job, read once for the document: the set-ups and observations take
    // their stations and targets from them, without a statement for each.
    std::vector<ODM::DbPointS> m_vecJobPoints;
    std::unordered_map<unsigned long, const ODM::DbPointS*> m_mapJobPoints;
};
} // namespace EXP
