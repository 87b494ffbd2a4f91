#pragma once
#include "GTK_Reference2D.h"

#include "ABL/JobHelperC.h"
#include "Common/StringC.h"
#include "GMP/GeometryBaseC.h"
#include "GMP/Point3DC.h"
#include "GMP/SegmentC.h"
#include "GUI/ModelC.h"
#include "OBS/SubjectC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbObjectC.h"
#include "SensorData/PositionC.h"

#include <cstdint>

namespace ODM
{
class DbDatabaseC;
}

namespace GTK
{
class GtkFeatureAccessorC;
class GtkReferencesListIteratorC;
class GtkSegmentListIteratorC;

// Where an import takes its reference from.
enum DataSourceE : short
{
    DSC_Job = 1,
    DSC_RoadJob = 2,
    DSC_RoadPwk = 3,
    DSC_RoadJobAlt = 4,
};

// The sources whose lines are the stringlines of a road job.
inline bool IsRoadJobSource(short nSource) { return nSource == DSC_RoadJob || nSource == DSC_RoadJobAlt; }

// What the reference dialogs are doing.
enum DesignStateE : std::uint32_t
{
    DES_Initial = 1,
    DES_Horizontal = 2,
    DES_Vertical = 3,
    DES_Import = 8,
};

// The model that the toolkit's reference dialogs of one use share: the reference being
// chosen, edited, imported or stored, with what the controllers must agree on. Counted
// once, through its GUI::ModelC base.
class GtkModelC : public GUI::ModelC
{
public:
    // Commands sent through the notifier.
    static constexpr long CMD_START_CHAINAGE_SHIFTED = 5101;
    static constexpr long CMD_LINE_STORED = 5104;

    GtkModelC();
    ~GtkModelC() override;

    // The model as a toolkit model: the dialogs and controllers that share one take no other
    // (the assertion "false" and null for any other).
    static GtkModelC* Cast(GUI::ModelC* poModel);

    void SetDatabase(ODM::DbDatabaseC* poDatabase) { m_poDatabase = poDatabase; }
    void DeleteReferenceGeometry();
    // The reference from the PWK alignment file and, when one is named, the profile file: a
    // plan, or a line with heights. False, with no reference left, when a file cannot be
    // read or its geometry is not usable.
    bool CreateReferenceFromPwkFiles();
    // The 2D reference made a line or area with the heights of its points; false for a
    // reference that has heights already, or when the result is not usable.
    bool MakeReference3D();
    // The reference from the line of the job that the model names (m_strLineName in
    // m_poDatabase): a job line, area or road-job stringline. False, with no reference left,
    // when it cannot be loaded or is not usable.
    bool CreateReferenceGeometry();
    // The plan of that line shifted parallel by the offset (positive right); false, with no
    // reference left, when it cannot be loaded, the user stops a long computation or the
    // shift fails. Lines and arcs only.
    bool CreateOffsetReferenceGeometry(double dOffset);
    // The start chainage of a road-job line: its "_StartSta" and station shift.
    double GetStationShift(const ODM::DbObjectC& oLine);

    // Stores the reference into a job (null: the measurement job) as a new line or over the
    // line of its name; the line, or empty when the user refuses or the store fails.
    ODM::DbObjectC StoreReferenceGeometry(ODM::DbDatabaseC* poJob, bool bAsk, bool bReverse);
    // The first line of that name whose geometry type is in the mask; empty when none.
    static ODM::DbObjectC FindLineByName(const StringC& strName, ODM::DbDatabaseC* poJob, std::uint32_t ulMask);
    // Makes the name one no line of the job has (suffixes _2, _3, ...; at most 16
    // characters). False when no job can be opened or the job cannot be read.
    static bool MakeUniqueLineName(StringC& strName, ODM::DbDatabaseC* poJob);
    // A new line of the toolkit (line type 1, state 1, both times now) in the current
    // transaction; empty without geometry.
    static ODM::DbObjectC CreateLineFeature(ODM::DbDatabaseC* poJob, const StringC& strName,
                                            const GMP::GeometryBaseC* poGeometry);
    // The reference to work on in the current design state: the profile of a 3D reference
    // while the vertical alignment is edited, else the (plan of the) reference.
    GtkReference2DC* GetReference2D() const;
    double GetStartChainageShift() const { return m_dStartChainageShift; }
    void SetStartChainageShift(double dShift) { m_dStartChainageShift = dShift; }
    OBS::SubjectC& GetNotifier() { return m_oNotifier; }
    long ReportResult(long lResult) const;
    void ReportError(const ODM::DbErrorC& oError) const;
    void ReportError() const;

    // The job point whose id a geometry vertex carries; empty when none. Needs an open
    // transaction.
    static ODM::DbObjectC GetVertexPoint(const GMP::Point3DC& oVertex, ODM::DbDatabaseC* poJob);
    // The job point's position in the job's grid; false when it cannot be had, after telling
    // the user why a conversion failed unless the converter's error is to be rethrown. Needs
    // an open, active transaction.
    static bool GetPointPosition(const ODM::DbObjectC& oPoint, SensorData::PositionC& oPosition, bool bRethrow);
    // The filter bit of a platform geometry type (0 for an invalid type).
    static std::uint32_t GetGeometryTypeMask(int nGeometryType);

    // The checks of a loaded reference: true when it passes (else the user has been told why
    // and the reference is deleted).
    // With bReport the user is told and the reference deleted when the check fails.
    bool CheckLinesAndArcs(const GtkReference2DC& oReference, bool bReport);
    // Loads the line into m_poReference and says whether it is valid and of lines and arcs
    // only, and whether its start chainage was taken; true when the toolkit record was
    // written.
    bool LoadLine(const ODM::DbObjectC& oLine, bool& bValid, bool& bLinesArcs, bool& bStartTaken);
    bool UpdateRecord(GtkFeatureAccessorC& oAccessor, bool bArea3D) const;
    static bool HasNoGap(const GtkReference2DC& oReference, bool bClosed);
    static void ShowMessage(long lNumber, unsigned long ulToken);
    // The message of a geometry that cannot be used.
    static void ShowInvalidGeometry();
    // The geometry of the reference's type to store, filled; null when it cannot be.
    GMP::RefCountPtrC<GMP::GeometryBaseC> ExportGeometry(bool bReverse) const;
    ODM::DbObjectC StoreInTransaction(ODM::DbDatabaseC* poJob, bool bAsk, bool bReverse, bool& bRefused);
    void WriteRecord(const ODM::DbObjectC& oLine) const;

    GtkReferencesListIteratorC* m_poReferencesListIter = nullptr;
    GtkSegmentListIteratorC* m_poSegmentListIter = nullptr;
    GtkSegmentListIteratorC* m_poSavedSegmentListIter = nullptr;
    ABL::JobHelperC m_oJobHelper;
    int m_nControlJobCoordSys = 0;
    StringC m_strControlJobCoordSys;
    StringC m_strAlignmentPath;
    StringC m_strProfilePath;
    bool m_bSelectionMode = false;
    short m_nImportDataSource = DSC_Job;
    short m_nSavedImportDataSource = DSC_Job;
    unsigned long m_eDevice;
    StringC m_strJobName;
    StringC m_strAlignmentFileName;
    StringC m_strProfileFileName;
    StringC m_strLineName;
    short m_nJobListKind = 0;
    bool m_bRoadJobsReadOnly = true;
    StringC m_strNewRoadJobName;
    StringC m_strNewRoadJobDescription;
    StringC m_strNewRoadJobCreator;
    GMP::SegmentC* m_pSegmentCopy = nullptr;
    bool m_bInsertMode = false;
    bool m_bElementChanged = false;
    std::uint32_t m_eDesignState = DES_Initial;
    ODM::DbDatabaseC* m_poDatabase = nullptr;
    GtkReferenceGeometryC* m_poReference = nullptr;
    bool m_bExclude3D = false;
    bool m_bShowNameLine = true;
    bool m_bEditAllowed = true;
    bool m_bExcludeAreas = true;
    bool m_bLinesArcsOnly = true;
    bool m_bAreasAsLines = false;
    ABL::JobHelperC::JobUsageE m_eJobUsage = ABL::JobHelperC::JUT_MeasJob;
    double m_dStartChainageShift = 0.0;
    OBS::SubjectC m_oNotifier;
};
} // namespace GTK
