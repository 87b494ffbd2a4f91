/*
 * Builds the points of a surface from database records: the child record supplies the result id,
 * the time stamp and the boundary links, and the job point it refers to supplies id, code and
 * coordinates. The constructors of the two concrete kinds call Load, which fills the fields inside
 * RunInMeasJob and hands the job point to ReadJobPoint. BoundaryPointC adds the links to its
 * neighbours, which can be changed in memory alone or also written back through StoreLink.
 */
#include "SUV_Points.h"
#include <cwctype>
#include "ABL/DBCommonFunctionsC.h"
#include "ODM/DbDatabaseC.h"
#include "SUV_BoundaryPointResultsAccessor.h"
#include "SUV_JobOperation.h"

namespace SUV
{
namespace
{
// The common text for a point without a code.
constexpr unsigned long NO_CODE_TOK = 5866;
} // namespace

SuvPointC::~SuvPointC() = default;

const StringC& SuvPointC::GetPointId() const { return m_strPointId; }
const StringC& SuvPointC::GetCode() const { return m_strCode; }
long SuvPointC::GetResultUniqueId() const { return m_lResultUniqueId; }
long SuvPointC::GetPointUniqueId() const { return m_lPointUniqueId; }
const StringC& SuvPointC::GetUniqueIdText() const { return m_strUniqueIdText; }

bool SuvPointC::Load(const ODM::DbGenericResultC& oRecord)
{
    RunInMeasJob(false,
                 [&](ODM::DbDatabaseC&)
                 {
                     // Taken before the null check, so that a point whose job point is gone can
                     // still be traced to its record.
                     m_lResultUniqueId = static_cast<long>(oRecord.GetId());
                     const ODM::DbObjectC oPoint = oRecord.GetPointRef();
                     if (oPoint.IsNull())
                     {
                         // The job point was deleted outright: the point goes the way of one marked
                         // removed instead of making the whole surface unreadable.
                         m_bMarkedForRemoval = true;
                         return true;
                     }
                     ReadJobPoint(oPoint);
                     m_dTimeStamp = oRecord.GetTimeStamp();
                     return true;
                 });
    return true;
}

void SuvPointC::ReadJobPoint(const ODM::DbObjectC& oPoint)
{
    m_lPointUniqueId = static_cast<long>(oPoint.GetId());
    m_strUniqueIdText = StringC::Format(L"%ld", m_lPointUniqueId);
    ODM::DbPointS oStored;
    // LoadPoint has to come first, as the stored coordinates are looked at only when it succeeded.
    // East and north are both required, height is not: 100, 200 and an undefined height still
    // count as valid coordinates.
    m_bCoordsValid = oPoint.GetDatabase()->LoadPoint(oPoint, oStored) && oStored.m_dEast != ODM::DB_UNDEFINED_DOUBLE &&
                     oStored.m_dNorth != ODM::DB_UNDEFINED_DOUBLE;
    if (m_bCoordsValid)
    {
        // The database and the geometry library each have their own constant for an undefined
        // number. HasHeight compares with GMP::UNDEFINED_DOUBLE, so the database's marker must be
        // translated here.
        m_oCoords.Set(oStored.m_dEast, oStored.m_dNorth,
                      oStored.m_dHeight == ODM::DB_UNDEFINED_DOUBLE ? GMP::UNDEFINED_DOUBLE : oStored.m_dHeight);
        m_oCoords.SetJobPointId(oPoint.GetId());
        SetCoordsReference(ABL::DBCommonFunctionsC::GetJobSpatialReference());
    }
    m_strPointId = oStored.m_strId;
    // An empty code is replaced by the common text, so GetCode cannot be used to test whether the
    // job point has a code.
    m_strCode = oStored.m_strCode.IsEmpty() ? StringC(0, NO_CODE_TOK) : oStored.m_strCode;
}

void SuvPointC::SetCoordsReference(const GMP::RefCountPtrC<GMP::SpatialReferenceC>& spReference)
{
    m_oCoords.SetSpatialReference(spReference);
}

bool SuvPointC::IsSurfaceKindName(const StringC& strName)
{
    const std::wstring_view strText(strName.GetWStr());
    const std::wstring_view strSurface(L"surface");
    // Equal lengths keep the index into strSurface in range below: "SURFACE" has 7 characters and
    // matches, "Surfaces" has 8 and is turned down here.
    if (strText.size() != strSurface.size())
    {
        return false;
    }
    for (size_t n = 0; n < strText.size(); ++n)
    {
        if (static_cast<wchar_t>(std::towlower(strText[n])) != strSurface[n])
        {
            return false;
        }
    }
    return true;
}

SurfacePointC::SurfacePointC(const ODM::DbGenericResultC& oRecord) { SuvPointC::Load(oRecord); }

// Load runs in this constructor's body, after the link members got their initial 0. Called from
// the base constructor it would not reach this override, and the links would be set to 0
// afterwards.
BoundaryPointC::BoundaryPointC(const ODM::DbGenericResultC& oRecord) { BoundaryPointC::Load(oRecord); }

bool BoundaryPointC::Load(const ODM::DbGenericResultC& oRecord)
{
    // The result is not looked at: the links are read even for a point that the base part has just
    // marked for removal.
    SuvPointC::Load(oRecord);
    RunInMeasJob(false,
                 [&](ODM::DbDatabaseC&)
                 {
                     ACS::BoundaryPointResultsAccessorC oLinks;
                     oLinks.Attach(oRecord);
                     m_lPrevPointUniqueId = static_cast<long>(oLinks.GetPreviousPointResultUniqueId());
                     m_lNextPointUniqueId = static_cast<long>(oLinks.GetNextPointResultUniqueId());
                     return true;
                 });
    return true;
}

void BoundaryPointC::SetPrevPointUniqueId(long lId, bool bStore)
{
    // The member must be set first, because StoreLink writes what the member holds. The next link
    // works the same way.
    m_lPrevPointUniqueId = lId;
    if (bStore)
    {
        StorePrevPointUniqueId();
    }
}

void BoundaryPointC::SetNextPointUniqueId(long lId, bool bStore)
{
    m_lNextPointUniqueId = lId;
    if (bStore)
    {
        StoreNextPointUniqueId();
    }
}

void BoundaryPointC::StorePrevPointUniqueId() { StoreLink(false); }
void BoundaryPointC::StoreNextPointUniqueId() { StoreLink(true); }

// Fetches the record afresh by the point's result id and sets only the link asked for.
// RunInMeasJob gets true here, where a record is changed, and false where records are just read.
void BoundaryPointC::StoreLink(bool bNext)
{
    RunInMeasJob(true,
                 [&](ODM::DbDatabaseC& oDatabase)
                 {
                     ACS::BoundaryPointResultsAccessorC oLinks;
                     oLinks.Attach(oDatabase.GetRecord(static_cast<unsigned long>(GetResultUniqueId())));
                     if (bNext)
                     {
                         oLinks.SetNextPointResultUniqueId(static_cast<unsigned long>(m_lNextPointUniqueId));
                     }
                     else
                     {
                         oLinks.SetPreviousPointResultUniqueId(static_cast<unsigned long>(m_lPrevPointUniqueId));
                     }
                     return true;
                 });
}
} // namespace SUV
