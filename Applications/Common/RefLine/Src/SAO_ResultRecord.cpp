/*
 * Small lookups shared by the pages that show reference-line results: from mode to application,
 * from model to line feature or cut-sheet model, from point to result record, and from result to
 * title text. They keep no state. Missing input mostly comes back as 0, null or the unchanged
 * title, which callers have to test for.
 */
#include "SAO_ResultRecord.h"

#include "REF_DbStakeoutResultAccessor.h"
#include "REF_DbSurveyResultAccessor.h"
#include "REF_RefLineModel.h"
#include "SAO_DeltaHeight.h"
#include "SAO_SaoModel.h"

#include "ABL/JobHelperC.h"
#include "ODM/DbDatabaseC.h"
#include "UTL/Report.h"

namespace SAO
{
namespace
{
constexpr long MODE_SURVEY = 0;
constexpr long MODE_STAKEOUT = 1;
} // namespace

long GetApplicationOfMode(long lApplMode)
{
    switch (lApplMode)
    {
    case MODE_SURVEY: return APPL_SURVEY;
    case MODE_STAKEOUT: return APPL_STAKEOUT;
    default: return 0;
    }
}

ODM::DbObjectC GetCurrentLineFeature(REF::RefLineModelC& oModel)
{
    long lLineId = 0;
    if (!oModel.GetItemVal(REF::RefLineModelC::MI_LINE_INDEX, lLineId))
    {
        UTL_ASSERT_TEXT("pRefLineModel->GetItemVal(pRefLineModel->MI_LINE_INDEX, ulLineId)");
    }
    ODM::DbDatabaseC* poDatabase = oModel.GetJobHelper()->GetDatabase();
    // Line index 0 stands for no line chosen; it is also what lLineId keeps when the model has no
    // such item.
    if (lLineId == 0 || poDatabase == nullptr)
    {
        return ODM::DbObjectC();
    }
    return ODM::DbObjectC(poDatabase, ODM::OK_Feature, static_cast<unsigned long>(lLineId));
}

ODM::DbGenericResultC FindResultRecord(const ODM::DbObjectC& oPoint)
{
    if (oPoint.IsNull())
    {
        return ODM::DbGenericResultC();
    }
    // The table name is the survey accessor's, whichever application stored the result.
    return oPoint.GetDatabase()->FindRecord(oPoint, REF::ACS::DbSurveyResultAccessorC().GetTableName());
}

SaoModelC* GetSaoModelOf(GUI::ModelC* poModel)
{
    // A null model also fails the cast, so it takes the same asserted way out as a model of
    // another type.
    auto* poRefLineModel = dynamic_cast<REF::RefLineModelC*>(poModel);
    if (poRefLineModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    SaoModelC* poSaoModel = poRefLineModel->GetSaoModel();
    if (poSaoModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pModel");
    }
    return poSaoModel;
}

StringC AppendDesignPointTypes(const StringC& strTitle, const ODM::DbObjectC& oResult)
{
    REF::ACS::DbStakeoutResultAccessorC oStakeout;
    oStakeout.Attach(oResult);
    // The flag picks the type: false the one named first in the title, true the vertical one.
    // Types "Arc" and "Line" give "Title: Arc, Line"; "Line" twice gives "Title: Line".
    const StringC strType = oStakeout.GetDesignPointTypeText(false);
    if (strType.IsEmpty())
    {
        return strTitle;
    }
    StringC strWithTypes = strTitle + StringC(L": ") + strType;
    const StringC strVerticalType = oStakeout.GetDesignPointTypeText(true);
    // On a straight grade below a straight (or a vertical arc below an arc) both types
    // read alike: the title says it once, as the stake dialog does.
    if (!strVerticalType.IsEmpty() && strVerticalType != strType)
    {
        strWithTypes += StringC(L", ") + strVerticalType;
    }
    return strWithTypes;
}
} // namespace SAO
