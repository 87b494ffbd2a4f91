/*
 * Collects the triangles of one layer in memory and writes them to the job database as one
 * terrain-model feature. A change of layer in SetLayer saves the running model and has CreateModel
 * reserve a free name by creating the feature at once; AddTriangle then fills only the memory
 * model. Save finds that feature again by its name and writes the blocks into its object.
 * SetDatabase has to come first, and the last layer needs a Save of its own, since no later layer
 * triggers it.
 */
#include "DTM_DtmBuilder.h"

#include "GMP/Triangle3DC.h"
#include "KRT/RoadJobLayout.h"
#include "KRT/TerrainModelBlocksC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbQueryC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"
#include "UTL_Log.h"

namespace DTM
{
namespace
{
constexpr long CLASS_CODE = 1;
constexpr long STATE_CODE = 1;
const char* const NOT_FOUND = "Not found feature to save the DTM!";

// Serves both as the search pattern and as the start of a new feature, so the name check, the
// creation and the lookup in Save agree on name and type.
ODM::DbFeatureC Pattern(const StringC& strName)
{
    ODM::DbFeatureC oPattern;
    oPattern.SetName(strName);
    oPattern.SetTypeCode(KRT::RoadJobLayout::FEATURE_TYPE_TERRAIN_MODEL);
    return oPattern;
}
} // namespace

void DtmBuilderC::SetDatabase(ODM::DbDatabaseC* poDatabase)
{
    if (m_poDatabase != nullptr)
    {
        UTL_ASSERT_TEXT("m_pDB==0");
    }
    m_poDatabase = poDatabase;
}

bool DtmBuilderC::SetLayer(const StringC& strLayer)
{
    if (strLayer != m_strLayer)
    {
        UTL::Log::Instance().Message(StringC(L"New DTM layer"));
        Save();
        // The name is kept even when CreateModel gives no model, so further faces of this layer
        // get false without another try.
        m_strLayer = strLayer;
        m_poModel.Reset(CreateModel(strLayer));
    }
    return !m_poModel.IsNull();
}

void DtmBuilderC::AddTriangle(const GMP::Point3DC& oFirst, const GMP::Point3DC& oSecond, const GMP::Point3DC& oThird)
{
    if (m_poModel.IsNull())
    {
        UTL_ASSERT_TEXT("m_pTM != 0");
        return;
    }
    m_poModel->AddTriangle(GMP::Triangle3DC(oFirst, oSecond, oThird));
}

bool DtmBuilderC::FeatureExists(const StringC& strName) const
{
    ODM::DbQueryC oQuery(m_poDatabase, 1);
    ODM::DbResultC oResult;
    oQuery.SetResult(&oResult);
    return oQuery.FindFirst(oResult, Pattern(strName), ODM::DbFilterC(0, 5), 1, 0);
}

StringC DtmBuilderC::NextCandidate(const StringC& strTaken, int nTry)
{
    // The head shrinks as the number grows so that both fit 16 characters: a 16-letter name keeps
    // 14 letters before "01", 13 before "100" and 12 before "1000".
    const size_t nKeep = nTry < 100 ? NAME_LENGTH - 2 : (nTry < 1000 ? NAME_LENGTH - 3 : NAME_LENGTH - 4);
    const StringC strNumber = StringC::Format(nTry < 100 ? L"%02d" : L"%d", nTry);
    const StringC strHead = strTaken.Length() > nKeep ? strTaken.Mid(0, nKeep) : strTaken;
    const StringC strCandidate = strHead + strNumber;
    return strCandidate.Length() > NAME_LENGTH ? strCandidate.Mid(0, NAME_LENGTH) : strCandidate;
}

GMP::TerrainModelC* DtmBuilderC::CreateModel(const StringC& strLayer)
{
    if (m_poDatabase == nullptr)
    {
        UTL_ASSERT_TEXT("m_pDB != 0");
        return nullptr;
    }
    StringC strCandidate = strLayer.Length() > NAME_LENGTH ? strLayer.Mid(0, NAME_LENGTH) : strLayer;
    // A layer that returns after another one meets its own earlier feature: in an empty job the
    // layers A, B, A give "A", "B" and "A01".
    for (int nTry = 1; FeatureExists(strCandidate); ++nTry)
    {
        strCandidate = NextCandidate(strCandidate, nTry);
    }
    ODM::DbTransactionC oTransaction;
    oTransaction.Begin(1, 0);
    ODM::DbFeatureC oFeature = Pattern(strCandidate);
    oFeature.SetClassCode(CLASS_CODE);
    oFeature.SetStateCode(STATE_CODE);
    oFeature.SetFlags(1, 0);
    m_poDatabase->CreateFeature(oFeature);
    oTransaction.Commit();
    m_strFeature = strCandidate;
    return new GMP::TerrainModelC();
}

bool DtmBuilderC::Save()
{
    if (m_poModel.IsNull() || m_poModel->GetNoTriangles() == 0)
    {
        return false;
    }
    ODM::DbTransactionC oTransaction;
    oTransaction.Begin(1, 0);
    ODM::DbQueryC oQuery(m_poDatabase, 1);
    ODM::DbResultC oResult;
    oQuery.SetResult(&oResult);
    if (!oQuery.FindFirst(oResult, Pattern(m_strFeature), ODM::DbFilterC(0, 5), 1, 0))
    {
        oTransaction.Abort();
        UTL_ASSERT_TEXT("false");
        UTL::Log::Instance().Error(StringC::FromUtf8(NOT_FOUND));
        // The faces of the model would be counted as stored: the read ends here.
        throw ODM::DbErrorC(ODM::DBE_NotFound, NOT_FOUND);
    }
    KRT::TerrainModelBlocksC::Write(*m_poDatabase, oResult.GetFeatureRef().GetObject(), *m_poModel);
    oTransaction.Commit();
    // Drops the stored model, so a second Save returns false instead of writing it again.
    m_poModel.Reset();
    return true;
}

void DtmBuilderC::Clear()
{
    m_poModel.Reset();
    m_strFeature = StringC();
    m_strLayer = StringC();
}
} // namespace DTM
