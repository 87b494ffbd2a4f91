/*
 * Reads a measurement job's points, results and annotations in bulk on construction and then
 * answers lookups by point id from memory. Result records are used up as they are read: each moves
 * into one reader that is bound anew for the next point. Codes are looked up when first asked for
 * and then kept by name.
 */
#include "CSWR_CutSheetRecords.h"

#include "CSWR_CutSheetPoint.h"
#include "REF_DbSurveyResultAccessor.h"
#include "SAO_DeltaHeight.h"

#include "ODM/DbApplicationC.h"

#include "ODM/DbDatabaseC.h"
#include "ODM/DbTechnicalPointGenResultAccessorC.h"

#include <utility>

namespace CSWR
{
namespace
{
constexpr unsigned long TOK_FILL = 180;
constexpr unsigned long TOK_CUT = 181;
} // namespace

CutSheetRecordsC::CutSheetRecordsC(ODM::DbDatabaseC& oMeasJob, long lApplicationId)
    : m_oMeasJob(oMeasJob), m_spPoints(oMeasJob.LoadAllPoints()),
      m_mapResults(oMeasJob.ReadRecordsByOwner(ODM::OK_Point, REF::ACS::DbSurveyResultAccessorC().GetTableName())),
      m_mapAnnotations(oMeasJob.ReadRecordsByOwner(ODM::OK_Point,
                                                   ODM::DbTechnicalPointGenResultAccessorC().GetTableName())),
      m_strCut(ToCutSheetText(StringC(ODM::DbApplicationC::AT_ReferenceLine, TOK_CUT))),
      m_strFill(ToCutSheetText(StringC(ODM::DbApplicationC::AT_ReferenceLine, TOK_FILL))),
      m_poResultReader(SAO::CreateResultAccessor(lApplicationId))
{
    // The map points into the vector behind m_spPoints, which must stay alive and unchanged as
    // long as the map is used.
    for (const ODM::DbPointS& oPoint : *m_spPoints)
    {
        m_mapPoints.emplace(oPoint.m_ulUniqueId, &oPoint);
    }
}

const ODM::DbPointS* CutSheetRecordsC::FindPoint(unsigned long ulPoint) const
{
    const auto it = m_mapPoints.find(ulPoint);
    return it != m_mapPoints.end() ? it->second : nullptr;
}

// Defined here, where the accessor is a complete type: the class header only declares it, and
// unique_ptr needs the full type to delete it.
CutSheetRecordsC::~CutSheetRecordsC() = default;

REF::ACS::DbSurveyResultAccessorC* CutSheetRecordsC::ReadResult(unsigned long ulPoint)
{
    if (m_poResultReader == nullptr)
    {
        return nullptr;
    }
    const auto it = m_mapResults.find(ulPoint);
    if (it == m_mapResults.end())
    {
        // Binding an empty record replaces the previous point's, whose values would otherwise be
        // read for this one.
        m_poResultReader->Attach(ODM::DbGenericResultC::Create(nullptr));
        return m_poResultReader.get();
    }
    m_poResultReader->Attach(std::move(it->second));
    // A second call for the same point takes the branch above and reads as a point without a
    // record.
    m_mapResults.erase(it);
    return m_poResultReader.get();
}

StringC CutSheetRecordsC::GetAnnotation(const ODM::DbPointS& oPoint, short nAnnotation) const
{
    if (nAnnotation == 0)
    {
        return oPoint.m_strAnnotation;
    }
    const auto it = m_mapAnnotations.find(oPoint.m_ulUniqueId);
    return it != m_mapAnnotations.end() ? ODM::DbTechnicalPointGenResultAccessorC::ReadAnnotation(it->second, nAnnotation)
                                        : StringC();
}

bool CutSheetRecordsC::FindCode(const ODM::DbPointS& oPoint, ABL::CodeS& oCode)
{
    if (oPoint.m_strCode.IsEmpty())
    {
        return false;
    }
    auto it = m_mapCodes.find(oPoint.m_strCode.Std());
    if (it == m_mapCodes.end())
    {
        ABL::CodeS oFound;
        ABL::FindPointCode(oPoint, &m_oMeasJob, oFound);
        // Kept under the code's name, so later points with the same code skip the search.
        it = m_mapCodes.emplace(oPoint.m_strCode.Std(), oFound).first;
    }
    oCode = it->second;
    return true;
}
} // namespace CSWR
