#include "DDN_ArcNewPageController.h"

#include "DDN_ArcPointPageDlg.h"
#include "DDN_Model.h"
#include "DDN_ModelData.h"

#include "Common/ConfigSetArchiveC.h"
#include "STO_ManageReferenceNewEditModel.h"
#include "UTL/Report.h"

namespace DDN
{
namespace
{
constexpr unsigned long SET_Radius = 2;
constexpr unsigned long VERSION = 1;
} // namespace

ArcNewPageControllerC::ArcNewPageControllerC(GUI::ApplicationC* poApplication, DMDataNewModelC* poModel,
                                             STO::ManageReferenceNewEditModelC* poExchange)
    : SegmentPageControllerC(poApplication, poModel)
{
    if (poModel == nullptr || poExchange == nullptr)
    {
        UTL_ASSERT_TEXT("poExchangeModel != 0");
        return;
    }
    LoadRadius();
    AddPointPage(new ArcPointPageDlg(poModel, poExchange));
}

void ArcNewPageControllerC::OnEntryStored(bool bNewLine)
{
    SegmentPageControllerC::OnEntryStored(bNewLine);
    SaveRadius();
}

bool ArcNewPageControllerC::LoadRadius()
{
    DMDataNewModelC* poModel = GetDataNewModel();
    if (poModel == nullptr)
        return false;
    double& dRadius = poModel->GetModelData()->m_oArcInput.m_dRadius;
    ConfigSetArchiveC oArchive(GetSettingsApplication(), SET_Radius);
    double dRead = 0.0;
    dRadius = oArchive.IsOpen() && oArchive.ReadDouble(dRead) ? dRead : ArcInputC().m_dRadius;
    return true;
}

bool ArcNewPageControllerC::SaveRadius() const
{
    const DMDataNewModelC* poModel = GetDataNewModel();
    if (poModel == nullptr)
        return false;
    ConfigSetArchiveC oArchive(GetSettingsApplication(), SET_Radius, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(VERSION);
    return oArchive.WriteDouble(poModel->GetModelData()->m_oArcInput.m_dRadius) && oArchive.Store();
}
} // namespace DDN
