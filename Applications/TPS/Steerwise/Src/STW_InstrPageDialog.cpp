/*
 * Edits the distance limit, the compensator interval, the tie point and the check's tolerances on
 * one page. Numbers go from the model to the lines in UpdateCtrls and back in StoreCtrls, which
 * also runs when the page is left. The tie point takes another way: its line is rebuilt on the
 * open job at each activation, and a choice reaches the model at once through OnTiepointChanged.
 * The job is opened on activation and closed on deactivation.
 */
#include "STW_InstrPageDialog.h"

#include "ABL/DataManagementPointCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "STW_ConfigModel.h"
#include "STW_ConfigPageLines.h"
#include "STW_Util.h"
#include "UTL/Report.h"

#include <numbers>

namespace STW
{
namespace
{
constexpr unsigned long ulTOK_MaxDistance = 27;
constexpr unsigned long ulTOK_CompInterval = 28;
constexpr unsigned long ulTOK_Minutes = 31;
constexpr unsigned long ulTOK_Tiepoint = 34;
constexpr unsigned long ulTOK_OriTolerance = 35;
constexpr unsigned long ulTOK_PosTolerance = 36;
constexpr unsigned long ulTOK_HgtTolerance = 37;

// Meant for distance and angle lines: when a line has no distance input, its angle input is used
// without a further test.
double ValueOf(const GUI::ComboLineCtrlC* poLine)
{
    return poLine == nullptr ? 0.0 : poLine->GetDistanceInputCtrl() != nullptr ? poLine->GetDistanceInputCtrl()->GetValue()
                                                                              : poLine->GetAngleHzInputCtrl()->GetValue();
}

// Finds the number input of a line whatever its kind, trying distance, then plain value, then
// angle. The result can be null, so callers test it.
GUI::ComboLineNumberInputC* InputOf(const GUI::ComboLineCtrlC* poLine)
{
    if (poLine == nullptr)
    {
        return nullptr;
    }
    if (GUI::ComboLineNumberInputC* poInput = poLine->GetDistanceInputCtrl())
    {
        return poInput;
    }
    return poLine->GetValueInputCtrl() != nullptr ? poLine->GetValueInputCtrl() : poLine->GetAngleHzInputCtrl();
}

void SetRange(const GUI::ComboLineCtrlC* poLine, double dMin, double dMax, int nDecimals)
{
    GUI::ComboLineNumberInputC* poInput = InputOf(poLine);
    if (poInput == nullptr)
    {
        return;
    }
    poInput->SetRangeStd(dMin, dMax);
    // A negative count leaves the input's own number of decimals alone; 0 is a real setting and
    // gives whole numbers.
    if (nDecimals >= 0)
    {
        poInput->SetDecimalPlaces(static_cast<unsigned short>(nDecimals));
    }
}
} // namespace

InstrPageDialogC::InstrPageDialogC(GUI::ControllerC* poHost, ConfigModelC* poModel)
    : m_poHostController(poHost), m_oTiepointChanged(this, &InstrPageDialogC::OnTiepointChanged)
{
    if (m_poHostController == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poHost");
    }
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
}

InstrPageDialogC::~InstrPageDialogC()
{
    // The command calls back into this object, so it is taken off its subject before the page is
    // gone; otherwise a later change of the line would call a destroyed dialog.
    m_oTiepointChanged.DetachAll();
}

ConfigModelC* InstrPageDialogC::GetConfigModel() const
{
    auto* poModel = dynamic_cast<ConfigModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    return poModel;
}

void InstrPageDialogC::OnDialogCreated()
{
    GUI::StandardDialogC::OnDialogCreated();
    // The lines are numbered top to bottom.
    m_poCtrlMaxDistance = AddConfigLine(*this, GUI::ComboLineCtrlC::IC_Distance, ulTOK_MaxDistance, 1);
    SetRange(m_poCtrlMaxDistance, 50.0, 999.0, 0);
    m_poCtrlCompInterval = AddConfigLine(*this, GUI::ComboLineCtrlC::IC_Value, ulTOK_CompInterval, 2);
    if (m_poCtrlCompInterval != nullptr)
    {
        m_poCtrlCompInterval->GetValueInputCtrl()->SetUnitText(StringC(ConfigModelC::APP_ID, ulTOK_Minutes));
    }
    SetRange(m_poCtrlCompInterval, 1.0, 999.0, 0);
    // Only a placeholder that keeps the third position: OnDialogActivated puts a point line in its
    // stead once a job can be opened.
    m_poCtrlTiepointId = AddConfigLine(*this, GUI::ComboLineCtrlC::IC_ComboBox, ulTOK_Tiepoint, 3);
    m_poCtrlOriTolerance = AddConfigLine(*this, GUI::ComboLineCtrlC::IC_AngleHz, ulTOK_OriTolerance, 4);
    // The limits are in radians: with 200 gon to pi, pi / 200000 is 0.001 gon and pi / 2 is 100
    // gon. Three decimals are just enough to show the lower limit in gon.
    SetRange(m_poCtrlOriTolerance, std::numbers::pi / 200000.0, std::numbers::pi / 2.0, 3);
    m_poCtrlPosTolerance = AddConfigLine(*this, GUI::ComboLineCtrlC::IC_Distance, ulTOK_PosTolerance, 5);
    // The -1 keeps the distance input's own decimals, unlike the maximum distance above, which is
    // shown without any.
    SetRange(m_poCtrlPosTolerance, 0.001, 100.0, -1);
    m_poCtrlHgtTolerance = AddConfigLine(*this, GUI::ComboLineCtrlC::IC_Distance, ulTOK_HgtTolerance, 6);
    SetRange(m_poCtrlHgtTolerance, 0.001, 100.0, -1);
}

ODM::DbDatabaseC* InstrPageDialogC::OpenJob()
{
    // A job already open is used again. Otherwise the data job is tried first, and the measurement
    // job only when that fails.
    if (!m_oJob.IsOpen() && !m_oJob.Open(ABL::JobHelperC::JUT_DataJob))
    {
        m_oJob.Open(ABL::JobHelperC::JUT_MeasJob);
    }
    return m_oJob.GetDatabase();
}

void InstrPageDialogC::OnDialogActivated()
{
    // Without a host the point line is not rebuilt; the base class is activated in either case.
    if (m_poHostController == nullptr)
    {
        UTL_ASSERT_TEXT("0 != m_poHostController");
    }
    else if (m_poCtrlTiepointId != nullptr)
    {
        // OnDialogDeactivated closes the job, so the line from the last showing is not reused: a
        // new one is made on the database open now.
        auto* poNewCtrl = new ABL::DataManagementPointCtrlC(OpenJob());
        poNewCtrl->SetLabel(ConfigModelC::APP_ID, ulTOK_Tiepoint);
        // Detached while the old line still exists, since it may be deleted a few steps further
        // on.
        m_oTiepointChanged.DetachAll();
        if (ReplaceCtrl(m_poCtrlTiepointId, poNewCtrl))
        {
            // The old line is deleted only after the dialog has accepted the new one, so the
            // member never points to a deleted line.
            delete m_poCtrlTiepointId;
            m_poCtrlTiepointId = poNewCtrl;
        }
        else
        {
            // The old line stays the page's; the next showing tries again.
            UTL_ASSERT_TEXT("ReplaceCtrl(m_poCtrlTiepointId, poNewCtrl)");
            // The refused line belongs to nobody else and is deleted here.
            delete poNewCtrl;
        }
        // Attached to whichever line the page now has. After a failed exchange that is the old
        // one, which was detached above and would otherwise report no more changes.
        m_poCtrlTiepointId->GetSubject().Attach(&m_oTiepointChanged);
    }
    GUI::StandardDialogC::OnDialogActivated();
}

void InstrPageDialogC::OnDialogDeactivated()
{
    // What was typed survives the other page; the tie point was taken when it was chosen.
    StoreCtrls();
    // Closed after the values are stored; the next activation opens a job again through OpenJob.
    m_oJob.Close();
}

void InstrPageDialogC::UpdateCtrls()
{
    if (const ConfigModelC* poModel = GetConfigModel())
    {
        if (GUI::ComboLineNumberInputC* poInput = InputOf(m_poCtrlMaxDistance))
        {
            poInput->SetValue(poModel->GetMaxDistance());
        }
        if (GUI::ComboLineNumberInputC* poInput = InputOf(m_poCtrlCompInterval))
        {
            poInput->SetValue(poModel->GetCompUpdateInterval());
        }
        // The cast gives null while the placeholder is still in place, and the tie point is then
        // not shown yet.
        if (auto* poSelector = dynamic_cast<ABL::DataManagementPointCtrlC*>(m_poCtrlTiepointId))
        {
            // Should this selection raise a change event, OnTiepointChanged finds the same point
            // in the model and does nothing.
            poSelector->SelectedPointRef(poModel->GetStationInfo().oTiepoint);
        }
        if (GUI::ComboLineNumberInputC* poInput = InputOf(m_poCtrlOriTolerance))
        {
            poInput->SetValue(poModel->GetTiepointOriTolerance());
        }
        if (GUI::ComboLineNumberInputC* poInput = InputOf(m_poCtrlPosTolerance))
        {
            poInput->SetValue(poModel->GetTiepointPosTolerance());
        }
        if (GUI::ComboLineNumberInputC* poInput = InputOf(m_poCtrlHgtTolerance))
        {
            poInput->SetValue(poModel->GetTiepointHgtTolerance());
        }
    }
    GUI::StandardDialogC::UpdateCtrls();
}

void InstrPageDialogC::StoreCtrls()
{
    if (ConfigModelC* poModel = GetConfigModel())
    {
        // One row for each number with its getter and setter. The tie point is missing on purpose
        // of the flow: OnTiepointChanged has already stored it.
        const struct
        {
            const GUI::ComboLineCtrlC* poLine;
            double (ConfigModelC::*pfnGet)() const;
            void (ConfigModelC::*pfnSet)(double);
        } aValues[] = {{m_poCtrlMaxDistance, &ConfigModelC::GetMaxDistance, &ConfigModelC::SetMaxDistance},
                       {m_poCtrlCompInterval, &ConfigModelC::GetCompUpdateInterval, &ConfigModelC::SetCompUpdateInterval},
                       {m_poCtrlOriTolerance, &ConfigModelC::GetTiepointOriTolerance, &ConfigModelC::SetTiepointOriTolerance},
                       {m_poCtrlPosTolerance, &ConfigModelC::GetTiepointPosTolerance, &ConfigModelC::SetTiepointPosTolerance},
                       {m_poCtrlHgtTolerance, &ConfigModelC::GetTiepointHgtTolerance, &ConfigModelC::SetTiepointHgtTolerance}};
        bool bChanged = false;
        for (const auto& oValue : aValues)
        {
            // The current value goes in, and TakeNumber tells whether the input differs; only then
            // are the setter called and the change noted.
            double dItem = (poModel->*oValue.pfnGet)();
            if (TakeNumber(InputOf(oValue.poLine), dItem))
            {
                (poModel->*oValue.pfnSet)(dItem);
                bChanged = true;
            }
        }
        if (bChanged)
        {
            poModel->SetModified(true);
        }
    }
    GUI::StandardDialogC::StoreCtrls();
}

void InstrPageDialogC::OnTiepointChanged(long, long)
{
    const auto* poSelector = dynamic_cast<const ABL::DataManagementPointCtrlC*>(m_poCtrlTiepointId);
    ConfigModelC* poModel = GetConfigModel();
    if (poSelector == nullptr || poModel == nullptr)
    {
        return;
    }
    const ODM::DbObjectC oPoint = poSelector->GetSelectedPointRef();
    // Choosing the same point again must not go further: the fresh record below would overwrite
    // the station's present status and heights.
    if (IsSameDbObject(oPoint, poModel->GetStationInfo().oTiepoint))
    {
        return;
    }
    // A new record is filled rather than the old one changed, so nothing measured for the former
    // tie point is carried over to this one.
    ConfigModelC::StationInfoS oInfo;
    // Any status but 0 lets the controller's F4 start the check.
    oInfo.ulStatus = 2;
    oInfo.oTiepoint = oPoint;
    poModel->SetStationInfo(oInfo);
}

double InstrPageDialogC::GetOriTolerance() const
{
    // Read straight from the input, so the check can use a tolerance that is not in the model yet.
    return ValueOf(m_poCtrlOriTolerance);
}

double InstrPageDialogC::GetPosTolerance() const
{
    return ValueOf(m_poCtrlPosTolerance);
}

double InstrPageDialogC::GetHgtTolerance() const
{
    return ValueOf(m_poCtrlHgtTolerance);
}
} // namespace STW
