/*
 * Loads a line of a data job by its id and prepares it for the reference-line computation. The
 * feature is read in a short transaction and checked to be a line, then the library builds the
 * stringline from the job's folder. If the feature has an exact shape, the plan is rebuilt from
 * that shape's segments, and multipoint curves are finally broken into straights. The result
 * travels in a reference-counted pointer that is released at the start of each load, so a null
 * pointer afterwards means that no line was loaded. Database errors pass through to the caller.
 */
#include "REF_ReflineLoader.h"

#include "ABL/AppSystemInfoC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABLPorts/SensorC.h"
#include "GMP/CurveC.h"
#include "GMP/LineC.h"
#include "GMP/MultipointCurveC.h"
#include "GMP/PolycurveC.h"
#include "KRT/ChainageC.h"
#include "KRT/RoadJobReaderC.h"
#include "KRT/StringlineBuilderC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbFeatureC.h"
#include "UTL/Report.h"

#include <cmath>
#include <filesystem>

namespace REF
{
namespace
{
// What the library is asked to load: a line of a data job.
constexpr int LOAD_MODE = 8;
constexpr unsigned long ALL_LINES = 0xFFFF;
// Two plan lengths of 250.0 and 250.0000005 count as equal, 250.0 and 250.00001 do not.
constexpr double LENGTH_TOLERANCE = 1e-6;

bool IsDevice(unsigned long ulDevice)
{
    return ulDevice == ABL::AppSystemInfoC::eLocalMemory || ulDevice == 2 || ulDevice == 8 || ulDevice == 16;
}

// The mask has bits 0 to 15 set, so types 1 to 15 are lines: type 15 gives 0x8000, which is in the
// mask, and type 16 gives 0x10000, which is not. The bound of 32 keeps the shift within the width
// of a 32-bit unsigned long.
bool IsLine(int nShapeType)
{
    return nShapeType > 0 && nShapeType < 32 && (ALL_LINES & (1UL << nShapeType)) != 0;
}

// The job file's folder below the device folder; empty when it lies in the device folder.
std::string SubFolder(const std::string& strDevice, const std::string& strJobPath)
{
    if (strDevice.empty() || strJobPath.empty())
    {
        return std::string();
    }
    // Works on the text of the paths alone, without touching the disk. A device folder "/data/"
    // and a job "/data/roads/a.db" give "roads"; a job "/data/a.db" gives ".", which is returned
    // as empty.
    const std::filesystem::path oRelative =
        std::filesystem::path(strJobPath).parent_path().lexically_relative(std::filesystem::path(strDevice));
    const std::string strRelative = oRelative.generic_string();
    // A result starting with ".." lies outside the device folder and is treated as having no
    // subfolder.
    return strRelative.empty() || strRelative == "." || strRelative.starts_with("..") ? std::string() : strRelative;
}
} // namespace

ReflineLoaderC::~ReflineLoaderC() = default;

void ReflineLoaderC::LoadRefLine(GMP::RefCountPtrC<KRT::StringlineC>& spLine, ODM::DbDatabaseC* poJob,
                                 unsigned long ulLineId)
{
    const unsigned long ulDevice = ABL::AppSystemInfoC::Instance()->GetJobDevice(ABL::AppSystemInfoC::JM_DataJob);
    LoadStringline(spLine, poJob, ulDevice, ulLineId);
    // A line that was not loaded is null here, which HasMultipointCurve answers with false, so the
    // dereference below happens only for a loaded line.
    if (HasMultipointCurve(spLine.Get()))
    {
        spLine = SplitMultipointCurves(*spLine);
    }
}

void ReflineLoaderC::LoadStringline(GMP::RefCountPtrC<KRT::StringlineC>& spLine, ODM::DbDatabaseC* poJob,
                                    unsigned long ulDevice, unsigned long ulLineId)
{
    // Released before the checks, so that no way out leaves the caller with the line of an earlier
    // call.
    spLine.Release();
    if (poJob == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ODM::DbFeatureC oFeature;
    bool bFound = false;
    try
    {
        // The one feature is asked whether it is a line, as FindLines asks every feature.
        const ABL::DbTransactionGuardC oTransaction(1, 0);
        // The shape type is asked only after the feature was loaded. A missing id and a feature
        // that is no line end alike: null pointer, no exception.
        bFound = poJob->LoadFeature(ODM::DbObjectC(poJob, ODM::OK_Feature, ulLineId), oFeature) &&
                 IsLine(oFeature.GetShapeType());
    }
    catch (const ODM::DbErrorC&)
    {
        // The caller tells the surveyor.
        spLine.Release();
        throw;
    }
    // The job is not held while the library loads the line.
    if (bFound)
    {
        LoadFeatureLine(spLine, poJob, ulDevice, oFeature);
    }
}

// Loads a feature the caller has already picked, so its shape type is not tested here. The job
// must not be null. The inner block ends the transaction before the library starts its own
// loading.
void ReflineLoaderC::LoadObject(GMP::RefCountPtrC<KRT::StringlineC>& spLine, ODM::DbDatabaseC* poJob,
                                unsigned long ulDevice, const ODM::DbObjectC& oLine)
{
    spLine.Release();
    ODM::DbFeatureC oFeature;
    {
        const ABL::DbTransactionGuardC oTransaction(1, 0);
        if (!poJob->LoadFeature(oLine, oFeature))
        {
            return;
        }
    }
    LoadFeatureLine(spLine, poJob, ulDevice, oFeature);
}

void ReflineLoaderC::LoadFeatureLine(GMP::RefCountPtrC<KRT::StringlineC>& spLine, ODM::DbDatabaseC* poJob,
                                     unsigned long ulDevice, const ODM::DbFeatureC& oFeature)
{
    spLine.Release();
    StringC strFolder;
    if (!GetJobFolder(strFolder, poJob, ulDevice))
    {
        return;
    }
    // The folder goes to the library whole, however long it is.
    GMP::RefCountPtrC<KRT::StringlineC> spLoaded;
    if (!KRT::JobLoaderC::LoadStringline(spLoaded, poJob, strFolder.ToUtf8(), &oFeature, LOAD_MODE) || !spLoaded)
    {
        return;
    }
    // A feature with an exact shape takes its plan from that shape, because the library's line
    // need not be made of the same elements; other features keep the line as loaded.
    spLine = oFeature.HasExactShape() ? WithShapeElements(*spLoaded, oFeature.GetShape()) : spLoaded;
}

// Makes an empty line with the name, id, job and start chainage of the given one. No elements are
// copied; the callers add their own.
GMP::RefCountPtrC<KRT::StringlineC> ReflineLoaderC::MakeLike(const KRT::StringlineC& oLine)
{
    GMP::RefCountPtrC<KRT::StringlineC> spNew = CreateStringline();
    spNew->SetStringlineName(oLine.GetStringlineName());
    spNew->SetUniqueId(oLine.GetUniqueId());
    spNew->SetJobDatabase(oLine.GetJobDatabase());
    KRT::ChainageC oStart;
    // The start chainage is the chainage at distance 0 along the line. If the line cannot give
    // one, the new line keeps the start it was created with.
    if (oLine.GetChainage(KRT::ValueC(0.0), oStart))
    {
        spNew->SetStartChainage(oStart.GetDbl());
    }
    return spNew;
}

GMP::RefCountPtrC<KRT::StringlineC> ReflineLoaderC::WithShapeElements(
    const KRT::StringlineC& oLoaded, const GMP::RefCountPtrC<GMP::GeometryBaseC>& spShape)
{
    const auto* poShape = dynamic_cast<const GMP::PolycurveC*>(spShape.Get());
    if (poShape == nullptr || poShape->GetSegmentCount() == 0)
    {
        // With no usable shape the loaded line itself is returned, not a copy, so the new pointer
        // shares the object with the one the caller holds.
        return GMP::RefCountPtrC<KRT::StringlineC>(const_cast<KRT::StringlineC*>(&oLoaded));
    }
    GMP::RefCountPtrC<KRT::StringlineC> spNew = MakeLike(oLoaded);
    for (size_t n = 0; n < poShape->GetSegmentCount(); ++n)
    {
        if (!spNew->AddHorizontalElement(*poShape->GetSegment(n)))
        {
            // A refused segment is left out and the rest goes on. The new line is then shorter
            // than the loaded one, and the length comparison below keeps the heights from being
            // put on the wrong plan.
            UTL_ASSERT_TEXT("false");
        }
    }
    // The heights at the vertices belong to the plan they were read with.
    if (std::fabs(spNew->GetLength() - oLoaded.GetLength()) <= LENGTH_TOLERANCE)
    {
        for (size_t n = 0; n < oLoaded.GetVerticalCount(); ++n)
        {
            spNew->AddVerticalElement(*oLoaded.GetVerticalElement(n));
        }
    }
    return spNew;
}

double ReflineLoaderC::GetLineLength(ODM::DbDatabaseC& oJob, const ODM::DbFeatureC& oFeature,
                                     const GMP::CurveC& oShape)
{
    // A shape of its own elements is the line; otherwise the line is read as the library
    // reads it, without its folder, which only the loading of a whole job needs.
    if (oFeature.HasExactShape())
    {
        return oShape.GetLength();
    }
    KRT::RoadJobReaderC::StringlineS oRead;
    KRT::StringlineC oLine;
    const ABL::DbTransactionGuardC oTransaction(1, 0);
    // The line is built only if it could be read; if either step fails, the length of the shape
    // passed in is the answer, so a length is always returned.
    return KRT::RoadJobReaderC::ReadStringline(oJob, oFeature, oRead) && KRT::StringlineBuilderC::Build(oRead, oLine)
               ? oLine.GetLength()
               : oShape.GetLength();
}

// Gives the folder in which the job lies, on the device named. False comes with an empty folder
// for a missing job, an unknown device or a job without a path.
bool ReflineLoaderC::GetJobFolder(StringC& strFolder, ODM::DbDatabaseC* poJob, unsigned long ulDevice)
{
    strFolder = StringC();
    if (poJob == nullptr || !IsDevice(ulDevice))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    StringC strPath;
    if (!CPI::SensorC::GetInstance()->GetPath(ulDevice, CPI::ftPointRelatedDB, strPath))
    {
        UTL_ASSERT_TEXT("CPI::SensorC::GetInstance()->GetPath(uiDevice, CPI::ftPointRelatedDB, szPath)");
    }
    // The job's own record says where it lies; a job not open has none.
    if (poJob->GetJobPath().empty())
    {
        return false;
    }
    const std::string strSub = SubFolder(strPath.ToUtf8(), poJob->GetJobPath());
    // The device path is expected to end with its separator: "/data/" and "roads" make
    // "/data/roads/". The result ends with a separator in the same way.
    strFolder = strSub.empty() ? strPath : StringC::FromUtf8(strPath.ToUtf8() + strSub + "/");
    return true;
}

bool ReflineLoaderC::HasMultipointCurve(const KRT::StringlineC* poLine)
{
    if (poLine == nullptr)
    {
        return false;
    }
    for (size_t n = 0; n < poLine->GetHorizontalCount(); ++n)
    {
        if (poLine->GetHorizontalElement(n)->GetGeometryType() == GMP::GeometryBaseC::GT_MultipointCurve)
        {
            return true;
        }
    }
    return false;
}

// Copies a line with each multipoint curve replaced by the chords between its points. A curve from
// A over B and C to D becomes AB, BC and CD; other elements are taken over unchanged and in order.
GMP::RefCountPtrC<KRT::StringlineC> ReflineLoaderC::SplitMultipointCurves(const KRT::StringlineC& oLine)
{
    ReflineLoaderC oMaker;
    GMP::RefCountPtrC<KRT::StringlineC> spNew = oMaker.MakeLike(oLine);
    for (size_t n = 0; n < oLine.GetHorizontalCount(); ++n)
    {
        const GMP::SegmentC* poElement = oLine.GetHorizontalElement(n);
        const auto* poCurve = dynamic_cast<const GMP::MultipointCurveC*>(poElement);
        if (poCurve == nullptr)
        {
            spNew->AddHorizontalElement(*poElement);
            continue;
        }
        GMP::Point3DC oFrom = poCurve->GetFromPoint();
        for (size_t nVertex = 0; nVertex < poCurve->GetPointCount(); ++nVertex)
        {
            GMP::Point3DC oVertex;
            if (poCurve->GetPoint(nVertex, oVertex) != GMP::GMP_S_OK)
            {
                UTL_ASSERT_TEXT("false");
                // The start point stays where it was, so the next straight runs from the last
                // vertex that could be read and the line has no gap.
                continue;
            }
            // A vertex on the point before makes no straight the computation could use.
            GMP::LineC oStraight;
            // A straight that cannot be created is passed over silently, while one that was
            // created but refused by the line is reported.
            if (oStraight.Create(oFrom, oVertex) == GMP::GMP_S_OK && !spNew->AddHorizontalElement(oStraight))
            {
                UTL_ASSERT_TEXT("spPathCopy->AddSegment(oLine) == ((HRESULT)0x00000000L)");
            }
            oFrom = oVertex;
        }
        // The curve's end point closes the chain. When the last vertex already lies on it, no
        // further straight is made.
        GMP::LineC oLast;
        if (oLast.Create(oFrom, poCurve->GetToPoint()) == GMP::GMP_S_OK && !spNew->AddHorizontalElement(oLast))
        {
            UTL_ASSERT_TEXT("spPathCopy->AddSegment(oLine) == ((HRESULT)0x00000000L)");
        }
    }
    for (size_t n = 0; n < oLine.GetVerticalCount(); ++n)
    {
        // The vertical elements are carried over as they are, without the length comparison made
        // in WithShapeElements.
        spNew->AddVerticalElement(*oLine.GetVerticalElement(n));
    }
    return spNew;
}
} // namespace REF
