/*
 * Checks the track as measured, without a track design: it derives the lower rail's height and the
 * cant's difference from the defined cants, and plots the reflector alone. UpdatePosition drives
 * each update: it prepares the first cross section, then calls ComputeActualValues and
 * UpdatePlotData. The steps share their values through the set-out model, so their order matters.
 */
#include "CVL_RailsPositRuleMethod.h"

#include "CVL_RailConfig.h"
#include "CVL_RailConfigModel.h"
#include "CVL_RailSetoutModel.h"
#include "CVL_RailValueItems.h"
#include "CV_ConfigContainer.h"
#include "CV_Crosssection.h"
#include "CV_ModelManager.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SetoutValueItems.h"
#include "UTL/Report.h"

namespace CVL
{
namespace
{
constexpr long NO_DESIGN_POINT = 2;
constexpr short SEM_DefinedCants = 1;
constexpr int REFLECTOR_NODE = 1;
} // namespace

void RailsPositRuleMethodI::UpdatePosition()
{
    CV::SetoutModelC* poModel = GetSetoutModel();
    const CV::ObjectWizardModelC* poTask = CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    CV::CrossSectionsT* poSections = poModel == nullptr ? nullptr : poModel->GetCrossSections();
    // All three are tested before anything is changed, so a missing one leaves the model as it
    // was. The task only has to exist; nothing is read from it.
    if (poModel == nullptr || poTask == nullptr || poSections == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poModel->SetDouble(CV::MVI_ActHosPntCtl, KRT::ValueC(0.0));
    // The check needs no track design: the plot has its section, with only the reflector,
    // whatever the task's layer is.
    GMP::RefCountPtrC<CV::CrossSectionC> spSection;
    if (poSections->GetItem(0, spSection) && spSection)
    {
        // The section is reused, so the additions of the last position have to go first; otherwise
        // UpdatePlotData would add one more reflector at every update.
        spSection->RemoveAllAdditionalNodes();
        spSection->RemoveAllAdditionalEdges();
    }
    else
    {
        poSections->AddItem(GMP::RefCountPtrC<CV::CrossSectionC>(new CV::CrossSectionC()));
    }
    ComputeActualValues();
    UpdatePlotData();
}

long RailsPositRuleMethodI::OnChainageChanged(bool)
{
    return NO_DESIGN_POINT;
}

void RailsPositRuleMethodI::ComputeActualValues()
{
    RailSetoutModelC* poModel = GetRailSetoutModel();
    const auto* poConfig =
        dynamic_cast<const RailConfigModelC*>(CV::ModelManagerC::Instance()->GetModel(RailConfigC::MODEL_RailConfiguration));
    if (poModel == nullptr || poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Has to stay ahead of the reads below, which take the measured rail values from the model.
    ComputeMeasuredRailPositions();
    const KRT::ValueC oLeft = poModel->GetDouble(MVI_ActMeasLftRailHgt);
    const KRT::ValueC oRight = poModel->GetDouble(MVI_ActMeasRgtRailHgt);
    if (oLeft.IsValid() && oRight.IsValid())
    {
        // With 100.050 on the left and 100.120 on the right the result is 100.050. If either
        // height is missing the item is reset, so no value of an earlier position remains.
        poModel->SetDoubleNotify(MVI_ActHgtLowerRail, oLeft.GetDbl() < oRight.GetDbl() ? oLeft : oRight);
    }
    else
    {
        poModel->ResetItemNotify(MVI_ActHgtLowerRail);
    }
    // Starts as a mode other than SEM_DefinedCants, so without a configured mode no cant
    // difference is given.
    short nMode = 0;
    if (!poConfig->GetItemVal(RailConfigModelC::MI_nSuperElevationMode, nMode))
    {
        UTL_ASSERT_TEXT("pConfModel->GetItemVal(RailConfigModelC::MI_nSuperElevationMode, nSEMode)");
    }
    const KRT::ValueC oCant = poModel->GetDouble(MVI_ActMeasCant);
    const KRT::ValueC oDefLeft = poModel->GetDouble(MVI_DefSuperElvLeft);
    const KRT::ValueC oDefRight = poModel->GetDouble(MVI_DefSuperElvRight);
    const bool bDesign = nMode == SEM_DefinedCants && oCant.IsValid() && oDefLeft.IsValid() && oDefRight.IsValid();
    // Measured cant less the designed one, taken as left minus right: 0.105 measured against 0.100
    // left and 0.000 right gives 0.005. In any other case an empty value replaces the old
    // difference.
    poModel->SetDoubleNotify(MVI_ActCantDiff, bDesign ? KRT::ValueC(oCant.GetDbl() - (oDefLeft.GetDbl() - oDefRight.GetDbl()))
                                                      : KRT::ValueC());
}

void RailsPositRuleMethodI::UpdatePlotData()
{
    RailSetoutModelC* poModel = GetRailSetoutModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const KRT::ValueC oHeight = poModel->GetDouble(CV::MVI_ActHgt);
    GMP::RefCountPtrC<CV::CrossSectionC> spSection;
    CV::CrossSectionsT* poSections = poModel->GetCrossSections();
    // Without a valid height no node is added, and the section stays as UpdatePosition left it.
    if (oHeight.IsValid() && poSections != nullptr && poSections->GetItem(0, spSection) && spSection)
    {
        spSection->AddAdditionalNode(new CV::CrossSectionNodeC(nullptr, KRT::ValueC(0.0), oHeight, REFLECTOR_NODE));
    }
}
} // namespace CVL
