#include "REF_TPS_SurveyModel.h"

#include "REF_TPS_ConfigModel.h"

#include "REF_RefLineModel.h"
#include "UTL/Report.h"

namespace REF::TPS
{
RefTpsSurveyModelC::RefTpsSurveyModelC(RefLineModelC* poRefLineModel)
    : TBL::SurveyModelC(0), REF::SurveyModelC(poRefLineModel)
{
}

RefTpsSurveyModelC::~RefTpsSurveyModelC() = default;

ConfigModelC* RefTpsSurveyModelC::GetConfigModel() const
{
    const RefLineModelC* poRefLineModel = GetRefLineModel();
    auto* poConfigModel =
        poRefLineModel == nullptr ? nullptr : dynamic_cast<ConfigModelC*>(poRefLineModel->GetConfigModel());
    if (poConfigModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poConfigModel");
    }
    return poConfigModel;
}
} // namespace REF::TPS
