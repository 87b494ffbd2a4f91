#include "CV_RoadSetoutMethod.h"

#include "CV_ConfigContainer.h"
#include "CV_Layer.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SetoutModel.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr long CV_OK = 0;
}

RoadSetoutMethodI::RoadSetoutMethodI() = default;

RoadSetoutMethodI::~RoadSetoutMethodI() = default;

long RoadSetoutMethodI::OnChainageChanged(bool)
{
    return CV_OK;
}

void RoadSetoutMethodI::ProjectOnLayer(KRT::ChainageC& oChainage)
{
    const ObjectWizardModelC* poModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    if (poModel != nullptr)
    {
        poModel->GetSelectedLayer(spLayer);
    }
    if (dynamic_cast<RoadLayerC*>(spLayer.Get()) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    double dBegin = 0.0;
    if (poModel->GetChainageBegin(dBegin, static_cast<size_t>(poModel->GetSelectedLayerIndex())))
    {
        oChainage = KRT::ChainageC(dBegin);
    }
}
} // namespace CV
