/*
 * Carries a typed chainage through two checks. OnCtrlEvent writes it to the model at once and
 * sends EVT_CHAINAGE_ENTERED; the answer comes back to OnChainageChecked, which either reverts or
 * goes on to CheckDefinedChainage, where the active set-out method decides. A change of an offset
 * or switch the chainage depends on enters at CheckDefinedChainage directly. MVI_DefStaPrv is the
 * value that a refusal at either stage puts back, so it has to be written before MVI_DefSta is
 * overwritten.
 */
#include "CV_DefStaComboLine.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_BaseMeasController.h"
#include "CV_ConfigContainer.h"
#include "CV_GeneralRoutines.h"
#include "CV_Layer.h"
#include "CV_MeasPageRoutines.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SetoutCodes.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/FormatValue.h"
#include "GUI/ModelC.h"
#include "KRT/StringlineC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <array>

namespace CV
{
namespace
{
// The method's answers to a changed chainage.
constexpr long CHAINAGE_ACCEPTED = 0;
constexpr long CHAINAGE_REVERTED = 3;
constexpr long CHAINAGE_EXPLAINED = 6;
constexpr long MSG_REFUSAL = 6604;
constexpr long MSG_RANGE = 6603;
constexpr unsigned long TOK_REFUSAL = 283;
constexpr unsigned long TOK_RANGE = 281;
constexpr long BUTTONS_OK = 2;
constexpr long KIND_INFO = 0;
// The values a defined chainage is checked against again when they change.
constexpr std::array<long, 7> s_alDependencies = {MVI_DefHosPntStk, MVI_DefVosPntStk,       MVI_DefOffAngToCtl,
                                                 MVI_ApplyDefOff,  MVI_ApplyDefOffAng,     MVI_ApplyDefHosStkRef,
                                                 MVI_DefOffSidPnt};

bool IsDependency(long lItemId)
{
    return std::find(s_alDependencies.begin(), s_alDependencies.end(), lItemId) != s_alDependencies.end();
}

ConfigContainerC* Container()
{
    return ConfigContainerC::Instance();
}
} // namespace

DefStaComboLineC::DefStaComboLineC()
    : RoadComboLineC(IC_Chainage, 0, SCALE_Factor),
      m_oDefinedChainageObserver(this, &DefStaComboLineC::OnChainageChecked)
{
    SetLabel(ODM::DbApplicationC::AT_Corvane, 864);
    AttachCtrlObserver(&GetSubject());
    // An empty field is a valid entry here: OnCtrlEvent takes it as the order to clear the defined
    // chainage.
    GetInputCtrl()->SetEmptyAllowed(true);
    ClearInput();
    GetDefinedChainageSubject().Attach(&m_oDefinedChainageObserver);
}

void DefStaComboLineC::OnModelItemChanged(long lItemId, long)
{
    if (lItemId == MVI_DefSta)
    {
        SetoutModelC* poModel = GetSetoutModel();
        if (poModel == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        ShowChainage(poModel->GetChainage(MVI_DefSta));
    }
    else if (IsDependency(lItemId))
    {
        CheckDefinedChainage(lItemId);
    }
}

// Drops the chainage together with the position values that belong to it. The items are reset
// first and the listeners told afterwards, so that they read the cleared state.
void DefStaComboLineC::ClearDefinedChainage(SetoutModelC& oModel)
{
    for (const int nItem : {MVI_DefSta, MVI_DefEst, MVI_DefNor, MVI_DefPntCtl})
    {
        oModel.ResetItem(nItem);
    }
    // A height typed by hand stays.
    if (!oModel.GetBool(MVI_ApplyDefHgt))
    {
        oModel.ResetItem(MVI_DefHgt);
    }
    oModel.GetNotifier().Notify(GUI::ModelC::ITEM_All, 0);
    oModel.GetNotifier().Notify(MVI_DefStaOut, 0);
}

void DefStaComboLineC::OnCtrlEvent(long lEvent, long)
{
    if (lEvent != EVT_ValueEntered)
    {
        return;
    }
    SetoutModelC* poModel = GetSetoutModel();
    ObjectWizardModelC* poObjWizModel = Container()->GetActiveObjectWizardModel();
    if (poModel == nullptr || poObjWizModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const GUI::ComboLineNumberInputC* poInput = GetChainageInputCtrl();
    if (poInput->IsEmpty())
    {
        ClearDefinedChainage(*poModel);
        return;
    }
    const double dChainStart = GetSelectedLayerStart(*poObjWizModel);
    KRT::ChainageC oChainage = poModel->GetChainage(MVI_DefSta);
    // Keep the old chainage before the next lines replace it; RevertDefinedChainage reads it from
    // here.
    poModel->SetChainage(MVI_DefStaPrv, oChainage);
    // Only the number is new: it is scaled with the layer's start as reference, while the scope id
    // of the former chainage is carried over.
    oChainage.Set(ScaleChainage(KRT::ValueC(poInput->GetValue()), KRT::ValueC(dChainStart)), oChainage.GetScopeId());
    poModel->SetChainage(MVI_DefSta, oChainage);
    // The base of the increment steps is emptied until the controller accepts the entry;
    // OnChainageChecked then sets it to the new chainage.
    poModel->ResetItem(MVI_DefStaSav);
    // Sent last, because the handling of the answer reads both MVI_DefSta and MVI_DefStaPrv from
    // the model.
    GetSubject().Notify(EVT_CHAINAGE_ENTERED, GetId());
}

void DefStaComboLineC::OnChainageChecked(long lCode, long lArgument)
{
    if (lCode != EVT_DEFINED_CHAINAGE)
    {
        return;
    }
    SetoutModelC* poModel = GetSetoutModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (lArgument == 1)
    {
        poModel->SetChainage(MVI_DefStaSav, poModel->GetChainage(MVI_DefSta));
        CheckDefinedChainage(EVT_DEFINED_CHAINAGE);
    }
    else
    {
        RevertDefinedChainage(*poModel);
        if (!SetFocus())
        {
            UTL_ASSERT_TEXT("SetFocus()");
        }
    }
    // Sent after either outcome, so the line that mirrors the chainage shows the one that was
    // kept, not the one that was typed.
    poModel->GetNotifier().Notify(MVI_DefStaOut, 0);
}

// An empty previous chainage is put back just the same: when the first entry is refused, the
// defined chainage is empty again.
void DefStaComboLineC::RevertDefinedChainage(SetoutModelC& oModel)
{
    const KRT::ChainageC oPrevious = oModel.GetChainage(MVI_DefStaPrv);
    ShowChainage(oPrevious);
    oModel.SetChainage(MVI_DefSta, oPrevious);
}

void DefStaComboLineC::CheckDefinedChainage(long lCode)
{
    SetoutModelC* poModel = Container()->GetActiveSetoutModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // With no chainage defined there is nothing to check, so a changed offset passes here without
    // a message.
    if (!poModel->GetChainage(MVI_DefSta).IsValid())
    {
        return;
    }
    if (lCode == EVT_DEFINED_CHAINAGE || IsDependency(lCode))
    {
        SetoutMethodI* poMethod = Container()->GetActiveSetoutMethod();
        if (poMethod == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        // The argument tells the method what changed: true for the chainage itself, false for a
        // dependency such as MVI_DefOffAngToCtl.
        switch (poMethod->OnChainageChanged(lCode == EVT_DEFINED_CHAINAGE))
        {
        case CHAINAGE_ACCEPTED:
            if (Container()->GetActiveObjectWizardModel() == nullptr)
            {
                UTL_ASSERT_TEXT("false");
                return;
            }
            // From here on this chainage is the one a later refusal returns to.
            poModel->SetChainage(MVI_DefStaPrv, poModel->GetChainage(MVI_DefSta));
            // The recompute is held back while MVI_ActHgt has no valid value; the chainage is
            // accepted all the same.
            if (poModel->GetDouble(MVI_ActHgt).IsValid())
            {
                poMethod->OnCommand(CMD_RECOMPUTE, 0);
            }
            return;
        // This answer puts the old chainage back without a message from this line.
        case CHAINAGE_REVERTED: RevertDefinedChainage(*poModel); return;
        case CHAINAGE_EXPLAINED:
            // The reason comes from the model's three error texts, so they have to be in place
            // when the method returns this code.
            ShowMessageWith3Args(MSG_REFUSAL, TOK_REFUSAL, poModel->GetStr(MVI_ErrTxt1), poModel->GetStr(MVI_ErrTxt2),
                                 poModel->GetStr(MVI_ErrTxt3), BUTTONS_OK, KIND_INFO);
            RevertDefinedChainage(*poModel);
            return;
        // An answer not listed above leaves the switch and is treated as out of range: the
        // surveyor sees the permitted range and the old chainage returns.
        default: break;
        }
    }
    ShowChainageRange();
    RevertDefinedChainage(*poModel);
}

void DefStaComboLineC::ShowChainageRange()
{
    ObjectWizardModelC* poObjWizModel = Container()->GetActiveObjectWizardModel();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    if (poObjWizModel != nullptr)
    {
        poObjWizModel->GetSelectedLayer(spLayer);
    }
    // A missing model or layer, or a layer of another type, gives null here, and spCentreline
    // stays empty. All these cases end in the one assertion below.
    const auto* poRoadLayer = dynamic_cast<const RoadLayerC*>(spLayer.Get());
    GMP::RefCountPtrC<KRT::StringlineC> spCentreline;
    if (poRoadLayer != nullptr)
    {
        spCentreline = poRoadLayer->GetCentreline();
    }
    KRT::ChainageInfoC oInfo;
    if (!spCentreline || !spCentreline->GetChainageInfo(oInfo))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The range runs from the smallest to the largest chainage, also where an equation
    // runs backwards.
    const KRT::ValueC oStart = oInfo.GetMinChainage();
    // The upper end is unscaled with the lower end as reference, the reverse of the scaling done
    // on entry, so that the range is given in the figures the surveyor types.
    const KRT::ValueC oEnd = UnscaleChainage(oInfo.GetMaxChainage(), oStart);
    if (!oStart.IsValid() || !oEnd.IsValid())
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ShowMessageWithArgs(MSG_RANGE, TOK_RANGE, GUI::FormatChainage(oStart.GetDbl(), 0),
                        GUI::FormatChainage(oEnd.GetDbl(), 0), BUTTONS_OK, KIND_INFO);
}
} // namespace CV
