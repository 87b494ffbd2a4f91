#include "DDN_LineNewPageController.h"

#include "DDN_LinePointPageDlg.h"
#include "DDN_Model.h"
#include "DDN_ModelData.h"
#include "DDN_Util.h"

#include "ABL/IdGeneratorC.h"
#include "Common/ConfigSetArchiveC.h"
#include "STO_ManageReferenceNewEditModel.h"
#include "UTL/Report.h"

namespace DDN
{
namespace
{
constexpr unsigned long SET_LineInput = 1;
constexpr unsigned long VERSION = 1;
} // namespace

LineNewPageControllerC::LineNewPageControllerC(GUI::ApplicationC* poApplication, DMDataNewModelC* poModel,
                                               STO::ManageReferenceNewEditModelC* poExchange)
    : SegmentPageControllerC(poApplication, poModel)
{
    if (poModel == nullptr || poExchange == nullptr)
    {
        UTL_ASSERT_TEXT("poExchangeModel != 0");
        return;
    }
    LoadInput();
    m_poEndPointIdGenerator = std::make_unique<ABL::IdGeneratorC>(
        ABL::IdGeneratorC::KIND_Point, poModel->GetPointIdModel(), poModel->GetModelData()->m_poDatabase);
    if (poModel->m_lLineMethod != LM_TwoPoints)
        m_poEndPointIdGenerator->UpdateId();
    AddPointPage(new LinePointPageDlg(poModel, poExchange));
}

LineNewPageControllerC::~LineNewPageControllerC() = default;

void LineNewPageControllerC::OnEntryStored(bool bNewLine)
{
    SegmentPageControllerC::OnEntryStored(bNewLine);
    const DMDataNewModelC* poModel = GetDataNewModel();
    if (poModel->m_lLineMethod != LM_TwoPoints)
        m_poEndPointIdGenerator->IncrementId();
    SaveInput();
}

bool LineNewPageControllerC::LoadInput()
{
    DMDataNewModelC* poModel = GetDataNewModel();
    if (poModel == nullptr)
        return false;
    LineInputC& oInput = poModel->GetModelData()->m_oLineInput;
    ConfigSetArchiveC oArchive(GetSettingsApplication(), SET_LineInput);
    LineInputC oRead;
    if (oArchive.IsOpen() && oArchive.ReadDouble(oRead.m_dAzimuth) && oArchive.ReadDouble(oRead.m_dDistance) &&
        oArchive.ReadDouble(oRead.m_dZenithAngle) && oArchive.ReadDouble(oRead.m_dHeightDifference))
    {
        oInput.m_dAzimuth = oRead.m_dAzimuth;
        oInput.m_dDistance = oRead.m_dDistance;
        oInput.m_dZenithAngle = oRead.m_dZenithAngle;
        oInput.m_dHeightDifference = oRead.m_dHeightDifference;
        return true;
    }
    const LineInputC oDefaults;
    oInput.m_dAzimuth = oDefaults.m_dAzimuth;
    oInput.m_dDistance = oDefaults.m_dDistance;
    oInput.m_dZenithAngle = oDefaults.m_dZenithAngle;
    oInput.m_dHeightDifference = oDefaults.m_dHeightDifference;
    return false;
}

bool LineNewPageControllerC::SaveInput() const
{
    const DMDataNewModelC* poModel = GetDataNewModel();
    if (poModel == nullptr)
        return false;
    const LineInputC& oInput = poModel->GetModelData()->m_oLineInput;
    ConfigSetArchiveC oArchive(GetSettingsApplication(), SET_LineInput, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(VERSION);
    return oArchive.WriteDouble(oInput.m_dAzimuth) && oArchive.WriteDouble(oInput.m_dDistance) &&
           oArchive.WriteDouble(oInput.m_dZenithAngle) && oArchive.WriteDouble(oInput.m_dHeightDifference) &&
           oArchive.Store();
}
} // namespace DDN
