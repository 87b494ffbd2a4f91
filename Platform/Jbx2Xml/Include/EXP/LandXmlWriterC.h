#pragma once
#include "ODM/DbObjectC.h"
#include "ODM/DbPointS.h"
#include "SensorData/PositionC.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace ODM
{
class DbDatabaseC;
class DbFeatureC;
} // namespace ODM

namespace CVT
{
class ConverterC;
}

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
        // Points kept in a frame that cannot be given in the job's grid, and so not written.
        long m_lLeftOut = 0;
    };

    explicit LandXmlWriterC(const ODM::DbDatabaseC& oJob);
    ~LandXmlWriterC();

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
    // The exporting application's version, "major.minor" on its Application element; without
    // one the element names the application alone.
    void SetAppVersion(unsigned short usMajor, unsigned short usMinor) { m_oAppVersion = {usMajor, usMinor}; }

    // The whole document, the given points in their order. False when the stream failed;
    // throws ODM::DbErrorC as the job does.
    bool Write(std::ostream& oOut, const std::vector<ODM::DbObjectC>& vecPoints);
    // The same with every point of the job in the order of their ids, the removed ones as
    // DK_Removed says.
    bool Write(std::ostream& oOut);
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
    struct JobPointS;
    struct ObservationS
    {
        unsigned long m_ulRecord = 0;
        unsigned long m_ulStation = 0; // the station point's id
        ODM::DbObjectC m_oTarget;
        double m_dHz = 0.0;
        double m_dV = 0.0;
        double m_dSlope = 0.0;
        double m_dTargetHeight = 0.0;
        // The target as the points were read, once CollectSurvey found it among them.
        const JobPointS* m_poTarget = nullptr;
    };

    // A job point as the document needs it, its texts in m_strPointTexts as the job holds
    // them, one after the other: a large job's points kept without a text object each.
    struct JobPointS
    {
        unsigned long m_ulId = 0;
        unsigned long m_ulFlags = 0;
        double m_dEast = 0.0;
        double m_dNorth = 0.0;
        double m_dHeight = 0.0;
        short m_nDimension = 0;
        short m_nCoordSystemKind = 0;
        std::uint32_t m_nIdBytes = 0;
        size_t m_nText = 0;
        std::uint32_t m_nCodeBytes = 0;
        std::uint32_t m_nAnnotationBytes = 0;
    };

    // pvecPoints null: every point of the job.
    bool WriteDocument(std::ostream& oOut, const std::vector<ODM::DbObjectC>* pvecPoints);
    // What the document holds so far goes to the stream.
    void Flush();
    void FlushWhenFull();
    std::string JobName() const;
    void WriteHeader();
    void WriteUnits();
    void WriteCoordinateSystem();
    void WriteProject();
    void WriteApplication();
    // Every point's row to fnRow; the rows it answers true for are kept, with the stations
    // and targets of the survey read. A template, so that the writing of each point's row
    // is called directly.
    template <typename RowF> void ReadJobPoints(const RowF& fnRow);
    void WritePoints(const std::vector<ODM::DbObjectC>* pvecPoints);
    // False when the point does not go into the file; else strCode is its code.
    bool WritePoint(const ODM::DbPointRowS& oPoint, std::string_view& strCode);
    // The job's point of that id in the job's grid; false when it cannot be given there.
    bool GridPosition(unsigned long ulId, SensorData::PositionC& oGrid);
    void WritePlanFeatures();
    bool WriteFeature(const ODM::DbFeatureC& oFeature);
    void WriteSurfaces(std::ostream& oOut);
    void WriteSurfacesOf(std::ostream& oOut, const ODM::DbDatabaseC& oJob);
    bool IsDesignTerrain() const;
    void WriteAlignments(std::ostream& oOut);
    // The job's set-ups and observations, whichever points own them, into m_vecSetups and
    // m_vecObservations.
    void ReadSurvey();
    // Those of the job's points, each set-up with its observations.
    void CollectSurvey(std::vector<SetupS>& vecSetups, std::vector<ObservationS>& vecObservations) const;
    void WriteSurvey();
    void WriteObservations(const std::string& strSetup, const SetupS& oSetup,
                           const std::vector<ObservationS>& vecObservations);
    // The attribute with its text, which is UTF-8, escaped.
    static void AppendAttribute(std::string& strOut, const char* pszName, std::string_view strText);
    // The same with the text known to need no escaping (bPlain) or to need it.
    static void AppendAttribute(std::string& strOut, const char* pszName, std::string_view strText, bool bPlain);
    void AppendCoordinates(std::string& strOut, double dNorth, double dEast, double dHeight) const;
    void AppendLength(std::string& strOut, double dMetres) const;
    std::string Coordinates(double dNorth, double dEast, double dHeight) const;
    std::string Length(double dMetres) const;
    void AppendSingleLength(std::string& strOut, double dMetres) const;
    void AppendAngle(std::string& strOut, double dRadians) const;
    // The job's point of that id, as the points were read for the document; null when none.
    // nHint: where to look first, the place after the point found last.
    const JobPointS* JobPoint(unsigned long ulId) const;
    const JobPointS* JobPoint(unsigned long ulId, size_t& nHint) const;
    std::string_view IdOf(const JobPointS& oPoint) const;
    ODM::DbPointRowS RowOf(const JobPointS& oPoint) const;
    // The text as the rest of the product reads it, a job's UTF-8 through the wide text:
    // the stored bytes where they pass unchanged, else strWidened.
    static std::string_view StoredText(std::string_view strStored, std::string& strWidened);
    // The same, bPlain telling whether the text needs no escaping.
    static std::string_view StoredText(std::string_view strStored, std::string& strWidened, bool& bPlain);

    const ODM::DbDatabaseC& m_oJob;
    ODM::DbDatabaseC* m_poDesign = nullptr;
    std::optional<std::pair<unsigned short, unsigned short>> m_oAppVersion;
    int m_nMinor = 2;
    int m_nLinear = 3;
    int m_nAngular = 2;
    double m_dMetresPerUnit = 1.0;
    std::array<bool, DK_Count> m_abKinds{};
    std::time_t m_tTime = 0;
    StatisticsS m_oStatistics;
    // Made for the first point that is not a grid point.
    std::unique_ptr<CVT::ConverterC> m_pConverter;
    // The job's points read for the document, in the order of their ids: every point where
    // a list of points goes in its own order, else the survey's stations and targets, which
    // the set-ups and observations take from them without a statement for each.
    std::vector<JobPointS> m_vecJobPoints;
    std::string m_strPointTexts;
    // The survey as read, before the points.
    std::vector<SetupS> m_vecSetups;
    std::vector<ObservationS> m_vecObservations;
    // The document written so far, handed to the stream in large pieces.
    std::string m_strOut;
    std::ostream* m_poOut = nullptr;
    // A point's code where it does not pass as the job holds it.
    std::string m_strWidened;
};
} // namespace EXP
