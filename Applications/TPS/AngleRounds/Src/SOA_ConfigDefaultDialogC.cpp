/*
 * Lets the surveyor set the default target height, reflector, measuring mode and aiming, and shows
 * the lines that fit the instrument's features and the choices made. A survey model of the page's
 * own carries the reflector, EDM kind and EDM mode, while the other values live in their controls.
 * UpdateCtrls fills both from the configuration, OnLineChanged adapts them after a choice, and
 * StoreCtrls writes them back through SettingsS. Optional controls move between the page and
 * m_mapWithdrawn, while m_mapOptional points to them wherever they are. RebuildLayout does the
 * moving and needs an up-to-date survey model first.
 */
#include "SOA_ConfigDefaultDialogC.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/MeasModeLineC.h"
#include "ABLPorts/SensorC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/TextCtrlC.h"
#include "SOA_ConfigModel.h"
#include "SOA_Defs.h"
#include "SOA_SetsModel.h"
#include "SOA_SilentSurveyModelC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/MeasDataC.h"
#include "UTL/Report.h"

#include <algorithm>

namespace SOA
{
namespace
{
constexpr long CONTEXT_Defaults = 410;
constexpr unsigned short BOX_WIDTH = 320;
constexpr unsigned short TEXT_WIDTH = 320;
constexpr unsigned long TXT_Intro = 154;
constexpr unsigned long TXT_PrismConst = 21;
constexpr unsigned long TXT_AutoSurvey = 20;
constexpr unsigned long TXT_LongRangeSingle = 159;
constexpr unsigned long TXT_LongRangeAvg = 160;
// The tokens from here on are looked up with 0 and those above with APPL_TYPE, so a token must
// keep its group to find its text.
constexpr unsigned long TXT_TargetHeight = 5691;
constexpr unsigned long TXT_MaxNrDist = 5706;
constexpr unsigned long TXT_TargetView = 9692;
constexpr unsigned long TXT_PreciseAiming = 10574;
// These ids tell the framework which line to create; CreateFrameworkLine then gives the line the
// page's own CTRL_ id.
constexpr unsigned short LINE_Reflector = 322;
constexpr unsigned short LINE_MeasureMode = 306;
constexpr unsigned short LINE_TargetAiming = 382;
constexpr unsigned short LINE_LowVis = 383;
// The lower limit is also the value the line holds until UpdateCtrls puts in the configured
// number.
constexpr unsigned short MIN_NR_DIST = 2;
constexpr unsigned short MAX_NR_DIST = 999;
// The order in which the settings that come and go follow the four lines that always stay.
const std::vector<long> OPTIONAL_ORDER = {ConfigDefaultDialogC::CTRL_MaxNrDist,      ConfigDefaultDialogC::CTRL_TargetAiming,
                                          ConfigDefaultDialogC::CTRL_LowVis,          ConfigDefaultDialogC::CTRL_PreciseAiming,
                                          ConfigDefaultDialogC::CTRL_TargetView,      ConfigDefaultDialogC::CTRL_AutoSurvey};

bool HasFeature(unsigned long ulFeature)
{
    return CPI::SensorC::HasFeature(CPI::SensorC::GetInstance()->GetFeatures(), ulFeature);
}

// Looks the configured reflector up by name to get its full definition, such as type and constant.
// The result starts as the configuration's own reflector, and a name that is not found is
// reported.
TPI::MeasConfigC::ReflectorS ReflectorDef(const TPI::MeasConfigC& oConfig)
{
    TPI::MeasConfigC::ReflectorS oDef = oConfig.GetReflector();
    if (!TPI::MeasConfigC::GetReflectorDef(oConfig.GetReflector().strName, oDef))
    {
        UTL_ASSERT_TEXT("m_pSurveyModel->GetConfig().GetReflectorDef(strTarget, oReflectorDef)");
    }
    return oDef;
}

// The prism the instrument offers first, where the stand-in keeps no reflector last used.
TPI::MeasConfigC::ReflectorS FirstPrism()
{
    for (const TPI::MeasConfigC::ReflectorS& oDef : TPI::MeasConfigC::GetReflectorDefs())
    {
        if (oDef.nType == TPI::MeasConfigC::REFL_Prism)
        {
            return oDef;
        }
    }
    // With no prism in the list the caller gets a default-constructed reflector, and
    // OnAimingChanged reports it if SetReflector refuses it.
    return TPI::MeasConfigC::ReflectorS();
}
} // namespace

ConfigDefaultDialogC::ConfigDefaultDialogC(SetsModelC* poSetsModel)
    : m_poSetsModel(poSetsModel), m_oObserver(this, &ConfigDefaultDialogC::OnLineChanged)
{
    const ConfigModelC* poConfig = poSetsModel == nullptr ? nullptr : poSetsModel->GetConfigModel();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetHelpId(CONTEXT_Defaults);
    AddCtrl(new GUI::TextCtrlC(0, 0, TEXT_WIDTH, StringC(APPL_TYPE, TXT_Intro)));
    // The framework's height line is the instrument's: a default height is no instrument's.
    m_pTargetHeightCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Distance, CTRL_TargetHeight);
    m_pTargetHeightCtrl->SetLabel(0, TXT_TargetHeight);
    // The range is symmetric about zero, so negative heights can be entered too.
    if (!m_pTargetHeightCtrl->GetDistanceInputCtrl()->SetRangeStd(-ConfigModelC::MAX_TARGET_HEIGHT,
                                                                   ConfigModelC::MAX_TARGET_HEIGHT))
    {
        UTL_ASSERT_TEXT("m_pTargetHeightCtrl->GetDistanceInputCtrl()->SetRangeStd(-100.0, 100.0)");
    }
    m_pTargetHeightCtrl->GetDistanceInputCtrl()->SetValue(poConfig->m_dTargetHeight);
    // The survey model must exist before the reflector and measuring mode lines, which are created
    // on it.
    m_pSurveyModel = new SilentSurveyModelC();
    m_oSurveyModelRef.SetModel(m_pSurveyModel);
    m_pReflectorCtrl = CreateFrameworkLine(LINE_Reflector, CTRL_Reflector, m_pSurveyModel);
    m_pVortaConstCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_SubDistance, CTRL_PrismConst);
    m_pVortaConstCtrl->SetLabel(APPL_TYPE, TXT_PrismConst);
    // The constant is shown but cannot take the focus; it is filled from the configuration or from
    // the chosen reflector's definition.
    if (!m_pVortaConstCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable))
    {
        UTL_ASSERT_TEXT("m_pVortaConstCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    }
    m_pVortaConstCtrl->GetSubDistanceInputCtrl()->SetValue(poConfig->m_dAddConst);
    m_pMeasureModeCtrl = CreateFrameworkLine(LINE_MeasureMode, CTRL_MeasureMode, m_pSurveyModel);
    if (m_pMeasureModeCtrl != nullptr)
    {
        GUI::ComboBoxDynCtrlC* poModes = m_pMeasureModeCtrl->GetComboBoxInputCtrl();
        // Long range is offered as two extra entries with ids of the page's own. They are not EDM
        // modes, so OnMeasureModeChanged translates them into an EDM kind and mode.
        UTL_VERIFY(-1 != poModes->AddItem(StringC(APPL_TYPE, TXT_LongRangeSingle), EM_LongRangeSingle));
        UTL_VERIFY(-1 != poModes->AddItem(StringC(APPL_TYPE, TXT_LongRangeAvg), EM_LongRangeAvg));
        // This looks at the mode alone; UpdateCtrls later selects a long range entry if the EDM
        // kind asks for it.
        poModes->SetSelectedId(static_cast<short>(poConfig->m_unMeasureMode));
    }
    for (GUI::ComboLineCtrlC* poLine : {m_pTargetHeightCtrl, m_pReflectorCtrl, m_pVortaConstCtrl, m_pMeasureModeCtrl})
    {
        if (poLine != nullptr)
        {
            AddCtrl(poLine);
        }
    }
    auto* poMaxNrDist = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Integer, CTRL_MaxNrDist);
    poMaxNrDist->SetLabel(0, TXT_MaxNrDist);
    UTL_VERIFY(poMaxNrDist->GetIntegerInputCtrl()->SetRangeStd(MIN_NR_DIST, MAX_NR_DIST));
    poMaxNrDist->GetIntegerInputCtrl()->SetValue(MIN_NR_DIST);
    // Optional controls start off the page, owned by m_mapWithdrawn, until RebuildLayout puts them
    // in place.
    m_mapWithdrawn[CTRL_MaxNrDist].reset(poMaxNrDist);
    // These two lines get no survey model: their mode is set and read on the line itself. A line
    // the framework does not supply gets no entry, and the methods that use it cope with its
    // absence.
    for (const auto& [unLine, lId] : {std::pair{LINE_TargetAiming, CTRL_TargetAiming}, std::pair{LINE_LowVis, CTRL_LowVis}})
    {
        GUI::ComboLineCtrlC* poLine = CreateFrameworkLine(unLine, lId, nullptr);
        if (auto* poMode = dynamic_cast<ABL::MeasModeLineC*>(poLine))
        {
            poMode->SetMode(lId == CTRL_TargetAiming ? poConfig->m_unTargetAiming : poConfig->m_unLowVisMode);
        }
        if (poLine != nullptr)
        {
            m_mapWithdrawn[lId].reset(poLine);
        }
    }
    m_mapWithdrawn[CTRL_TargetView] = std::make_unique<GUI::CheckBoxCtrlC>(CTRL_TargetView, BOX_WIDTH, StringC(0, TXT_TargetView));
    m_mapWithdrawn[CTRL_AutoSurvey] =
        std::make_unique<GUI::CheckBoxCtrlC>(CTRL_AutoSurvey, BOX_WIDTH, StringC(APPL_TYPE, TXT_AutoSurvey));
    m_mapWithdrawn[CTRL_PreciseAiming] =
        std::make_unique<GUI::CheckBoxCtrlC>(CTRL_PreciseAiming, BOX_WIDTH, StringC(0, TXT_PreciseAiming));
    // The plain pointers stay valid while ownership moves between the page and m_mapWithdrawn, so
    // a control can be read even when it is not shown. The copy must follow the last entry above
    // and come before GetBox, which searches m_mapOptional.
    for (const auto& [lId, poCtrl] : m_mapWithdrawn)
    {
        m_mapOptional[lId] = poCtrl.get();
    }
    GetBox(CTRL_PreciseAiming)->SetChecked(poConfig->m_bPrecAim);
    GetBox(CTRL_TargetView)->SetChecked(poConfig->m_unTargetViewMode != 0);
    GetBox(CTRL_AutoSurvey)->SetChecked(poConfig->m_bNewPointOption);
}

ConfigDefaultDialogC::~ConfigDefaultDialogC()
{
    // The observer is detached first, so that no line reports to the page while it is being taken
    // down.
    m_oObserver.DetachAll();
    m_pSurveyModel = nullptr;
}

// Creates a line of the framework, gives it the page's id and observes it, so that its changes
// reach OnLineChanged under that id. Returns null if the framework has no such line; callers must
// check for that.
GUI::ComboLineCtrlC* ConfigDefaultDialogC::CreateFrameworkLine(unsigned short unLineId, long lId, GUI::ModelC* poModel)
{
    GUI::ComboLineCtrlC* poLine = ABL::AppSystemInfoC::Instance()->CreateComboLine(unLineId, APPL_TYPE, poModel);
    if (poLine == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    poLine->SetId(lId);
    poLine->GetSubject().Attach(&m_oObserver);
    return poLine;
}

// Finds a check box whether it is on the page or withdrawn. An unknown id, or a control that is no
// check box, gives null.
GUI::CheckBoxCtrlC* ConfigDefaultDialogC::GetBox(long lId) const
{
    const auto it = m_mapOptional.find(lId);
    return it == m_mapOptional.end() ? nullptr : dynamic_cast<GUI::CheckBoxCtrlC*>(it->second);
}

// An instrument without the aiming line counts as aiming off, so callers need no check of their
// own.
int ConfigDefaultDialogC::GetAiming() const
{
    const auto it = m_mapOptional.find(CTRL_TargetAiming);
    const auto* poLine = it == m_mapOptional.end() ? nullptr : dynamic_cast<const ABL::MeasModeLineC*>(it->second);
    return poLine == nullptr ? TPI::MeasConfigC::AM_Off : poLine->GetMode();
}

void ConfigDefaultDialogC::OnDialogActivated()
{
    if (m_poSetsModel == nullptr || m_pSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The page starts from what the instrument measures with now (an instrument that has
    // none gives the values of no configuration); the activation below fills the page from
    // the configuration again, which gives the survey model its reflector and EDM settings.
    TPI::MeasConfigC oSysConfig;
    m_pSurveyModel->SetConfig(oSysConfig, false, false);
    GUI::StandardDialogC::OnDialogActivated();
}

// Copies the configuration into the structure and returns false if there is none. The target view
// mode becomes a yes or no: a stored 2 reads as true, and WriteSettings would put it back as 1.
bool ConfigDefaultDialogC::ReadSettings(SettingsS& oSettings) const
{
    const ConfigModelC* poConfig = m_poSetsModel == nullptr ? nullptr : m_poSetsModel->GetConfigModel();
    if (poConfig == nullptr)
    {
        return false;
    }
    oSettings.dTargetHeight = poConfig->m_dTargetHeight;
    oSettings.strTarget = poConfig->m_strTarget;
    oSettings.dAddConst = poConfig->m_dAddConst;
    oSettings.unMeasureMode = poConfig->m_unMeasureMode;
    oSettings.unEDMKind = poConfig->m_unEDMKind;
    oSettings.unAvgMaxNrDist = poConfig->m_unAvgMaxNrDist;
    oSettings.unTargetAiming = poConfig->m_unTargetAiming;
    oSettings.unLowVisMode = poConfig->m_unLowVisMode;
    oSettings.bPrecAim = poConfig->m_bPrecAim;
    oSettings.bTargetView = poConfig->m_unTargetViewMode != 0;
    oSettings.bAutoSurvey = poConfig->m_bNewPointOption;
    return true;
}

void ConfigDefaultDialogC::WriteSettings(const SettingsS& oSettings)
{
    ConfigModelC* poConfig = m_poSetsModel == nullptr ? nullptr : m_poSetsModel->GetConfigModel();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poConfig->m_dTargetHeight = oSettings.dTargetHeight;
    poConfig->m_strTarget = oSettings.strTarget;
    poConfig->m_dAddConst = oSettings.dAddConst;
    poConfig->m_unMeasureMode = oSettings.unMeasureMode;
    poConfig->m_unAvgMaxNrDist = oSettings.unAvgMaxNrDist;
    poConfig->m_unTargetAiming = oSettings.unTargetAiming;
    poConfig->m_unLowVisMode = oSettings.unLowVisMode;
    poConfig->m_bPrecAim = oSettings.bPrecAim;
    poConfig->m_unTargetViewMode = oSettings.bTargetView ? 1 : 0;
    poConfig->m_bNewPointOption = oSettings.bAutoSurvey;
    poConfig->m_unEDMKind = oSettings.unEDMKind;
    // The configuration is marked as modified on each write, even if the values are the same as
    // before.
    poConfig->SetModified(true);
}

GUI::ComboLineCtrlC* ConfigDefaultDialogC::GetAimingLine() const
{
    const auto it = m_mapOptional.find(CTRL_TargetAiming);
    return it == m_mapOptional.end() ? nullptr : dynamic_cast<GUI::ComboLineCtrlC*>(it->second);
}

// Fills the survey model and the controls from the configuration. The survey model goes before
// RebuildLayout, which decides from its reflector and EDM mode which lines to show.
void ConfigDefaultDialogC::UpdateCtrls()
{
    SettingsS oSettings;
    if (!ReadSettings(oSettings) || m_pReflectorCtrl == nullptr || m_pMeasureModeCtrl == nullptr ||
        m_pSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_pTargetHeightCtrl->GetDistanceInputCtrl()->SetValue(oSettings.dTargetHeight);
    TPI::MeasConfigC oConfig = m_pSurveyModel->GetConfig();
    TPI::MeasConfigC::ReflectorS oTarget;
    // The settings are taken over together or not at all: if the mode, kind or reflector is
    // refused, the survey model keeps what it had, because the calls work on a copy.
    if (oConfig.SetEDMMode(oSettings.unMeasureMode) && oConfig.SetEDMKind(oSettings.unEDMKind) &&
        TPI::MeasConfigC::GetReflectorDef(oSettings.strTarget, oTarget) && oConfig.SetReflector(oTarget))
    {
        m_pSurveyModel->SetConfig(oConfig, false, false);
    }
    m_pVortaConstCtrl->GetSubDistanceInputCtrl()->SetValue(oSettings.dAddConst);
    GUI::ComboBoxDynCtrlC* poModes = m_pMeasureModeCtrl->GetComboBoxInputCtrl();
    // Long range is stored as kind EK_LO with a normal mode, so the entry is chosen from both:
    // EK_LO with EM_Averaging selects EM_LongRangeAvg, and EK_LO with another mode selects
    // EM_LongRangeSingle.
    if (oSettings.unEDMKind == TPI::MeasDataC::EK_LO)
    {
        const bool bAveraging = oSettings.unMeasureMode == TPI::MeasDataC::EM_Averaging;
        UTL_VERIFY(poModes->SetSelectedId(bAveraging ? EM_LongRangeAvg : EM_LongRangeSingle));
    }
    else if (!poModes->SetSelectedId(static_cast<short>(oSettings.unMeasureMode)))
    {
        UTL_ASSERT_TEXT("m_pMeasureModeCtrl->GetComboBoxInputCtrl()->SetSelectedId( poConfig->m_unMeasureMode)");
    }
    dynamic_cast<GUI::ComboLineCtrlC*>(m_mapOptional[CTRL_MaxNrDist])->GetIntegerInputCtrl()->SetValue(oSettings.unAvgMaxNrDist);
    if (auto* poAiming = dynamic_cast<ABL::MeasModeLineC*>(m_mapOptional[CTRL_TargetAiming]))
    {
        poAiming->SetMode(oSettings.unTargetAiming);
    }
    if (auto* poLowVis = dynamic_cast<ABL::MeasModeLineC*>(m_mapOptional[CTRL_LowVis]))
    {
        poLowVis->SetMode(oSettings.unLowVisMode);
    }
    GetBox(CTRL_PreciseAiming)->SetChecked(oSettings.bPrecAim);
    GetBox(CTRL_TargetView)->SetChecked(oSettings.bTargetView);
    GetBox(CTRL_AutoSurvey)->SetChecked(oSettings.bAutoSurvey);
    RebuildLayout();
    GUI::StandardDialogC::UpdateCtrls();
}

// Receives the changes of the lines made by CreateFrameworkLine; the height, the number of
// distances and the check boxes are not observed. The handler for the line runs first, since the
// layout is then built from what it left in the survey model.
void ConfigDefaultDialogC::OnLineChanged(long lEvent, long lId)
{
    if (lEvent != GUI::BaseCtrlC::EVT_ChoiceChanged || m_pSurveyModel == nullptr)
    {
        return;
    }
    switch (lId)
    {
    case CTRL_Reflector:
        OnReflectorChanged();
        break;
    case CTRL_TargetAiming:
        OnAimingChanged();
        break;
    case CTRL_MeasureMode:
        OnMeasureModeChanged();
        break;
    default:
        break;
    }
    // The choice in the CTRL_LowVis line decides on no other line, so the layout can stay as it
    // is.
    if (lId != CTRL_LowVis)
    {
        RebuildLayout();
    }
}

// Activates the chosen reflector in a configuration of its own at once, without waiting for
// StoreCtrls. The page's configuration is not touched here.
void ConfigDefaultDialogC::OnReflectorChanged()
{
    TPI::MeasConfigC oSysConfig;
    if (oSysConfig.SetReflector(m_pSurveyModel->GetConfig().GetReflector()))
    {
        oSysConfig.Activate();
    }
}

// Turning aiming on replaces a reflectorless target with a prism and leaves long range for the
// standard mode; turning it off changes nothing else. OnMeasureModeChanged keeps the opposite
// direction, switching aiming off when long range is chosen.
void ConfigDefaultDialogC::OnAimingChanged()
{
    TPI::MeasConfigC oConfig = m_pSurveyModel->GetConfig();
    const TPI::MeasConfigC::ReflectorS oDef = ReflectorDef(oConfig);
    if (GetAiming() == TPI::MeasConfigC::AM_Off)
    {
        return;
    }
    // Aiming needs a reflector to aim at.
    const bool bReflectorless = oDef.nType == TPI::MeasConfigC::REFL_Reflectorless;
    if (bReflectorless && !oConfig.SetReflector(FirstPrism()))
    {
        UTL_ASSERT_TEXT("oConfig.SetReflector(oConfig.GetReflectorLastUsed(SDI::TPSMeasDataC::EK_IR))");
    }
    if (oConfig.GetEDMKind() == TPI::MeasDataC::EK_LO)
    {
        if (!oConfig.SetEDMKind(bReflectorless ? TPI::MeasDataC::EK_RL : TPI::MeasDataC::EK_IR) ||
            !oConfig.SetEDMMode(TPI::MeasDataC::EM_Standard))
        {
            UTL_ASSERT_TEXT("oConfig.SetEDMKind(SDI::TPSMeasDataC::EK_IR)");
        }
    }
    m_pSurveyModel->SetConfig(oConfig, false, false);
}

// Translates the chosen entry into the survey model's EDM kind and mode. For example,
// EM_LongRangeAvg gives EK_LO with EM_Averaging, after which RebuildLayout shows the number of
// distances as it does for normal averaging.
void ConfigDefaultDialogC::OnMeasureModeChanged()
{
    TPI::MeasConfigC oConfig = m_pSurveyModel->GetConfig();
    const short nSelected = m_pMeasureModeCtrl->GetComboBoxInputCtrl()->GetSelectedId();
    if (nSelected == EM_LongRangeSingle || nSelected == EM_LongRangeAvg)
    {
        UTL_VERIFY(oConfig.SetEDMKind(TPI::MeasDataC::EK_LO));
        UTL_VERIFY(oConfig.SetEDMMode(nSelected == EM_LongRangeSingle ? TPI::MeasDataC::EM_Standard
                                                                        : TPI::MeasDataC::EM_Averaging));
        // Long range and aiming exclude each other here, so the mode goes off in the configuration
        // and the aiming line is then set from it.
        UTL_VERIFY(oConfig.SetATRMode(TPI::MeasConfigC::AM_Off));
        if (auto* poAiming = dynamic_cast<ABL::MeasModeLineC*>(m_mapOptional[CTRL_TargetAiming]))
        {
            poAiming->SetMode(oConfig.GetATRMode());
        }
    }
    else
    {
        // An ordinary mode ends long range: the kind returns to EK_IR before the mode is set. Any
        // other kind is kept.
        if (oConfig.GetEDMKind() == TPI::MeasDataC::EK_LO)
        {
            UTL_VERIFY(oConfig.SetEDMKind(TPI::MeasDataC::EK_IR));
        }
        if (!oConfig.SetEDMMode(nSelected))
        {
            UTL_ASSERT_TEXT("oConfig.SetEDMMode((TPI::MeasDataC::EDMModeT)m_pMeasureModeCtrl->GetComboBoxInputCtrl()->"
                            "GetSelectedId())");
        }
    }
    m_pSurveyModel->SetConfig(oConfig, false, false);
    // The line shows the configuration's own mode; long range is the page's choice.
    m_pMeasureModeCtrl->GetComboBoxInputCtrl()->SetSelectedId(nSelected);
}

// Takes the optional controls off the page and passes their ownership to m_mapWithdrawn. Their
// values stay in them, so a control that returns shows what it held. Controls already withdrawn or
// not on the page are skipped.
void ConfigDefaultDialogC::Withdraw()
{
    for (const auto& [lId, poCtrl] : m_mapOptional)
    {
        if (m_mapWithdrawn.count(lId) == 0 && GetCtrl(lId) != nullptr)
        {
            m_mapWithdrawn[lId].reset(ReleaseCtrl(lId));
        }
    }
}

// Puts the wanted controls on the page in the order of OPTIONAL_ORDER; the order inside vlIds does
// not matter. An id without a withdrawn control is passed over.
void ConfigDefaultDialogC::PutBack(const std::vector<long>& vlIds)
{
    for (const long lId : OPTIONAL_ORDER)
    {
        const auto it = m_mapWithdrawn.find(lId);
        if (std::find(vlIds.begin(), vlIds.end(), lId) != vlIds.end() && it != m_mapWithdrawn.end() && it->second)
        {
            // The control is released before its entry is erased, as erasing an owning entry would
            // delete it. The entry must go too, because Withdraw takes an id found in the map for
            // a control already withdrawn.
            AddCtrl(it->second.release());
            m_mapWithdrawn.erase(it);
        }
    }
}

bool ConfigDefaultDialogC::OffersAutoSurvey() const
{
    return HasFeature(CPI::SensorC::FEAT_AutoSurvey);
}

// Takes the optional controls off and adds the fitting ones again, which keeps their order fixed.
// With averaging, a prism, AM_Aim and all features, these are the number of distances, aiming,
// CTRL_LowVis, precise aiming, target view and auto survey. With AM_Lock, precise aiming and
// target view drop out.
void ConfigDefaultDialogC::RebuildLayout()
{
    // The focus is noted before Withdraw, since the aiming line itself leaves the page for a
    // moment and would otherwise lose the focus while the surveyor is using it.
    const GUI::BaseCtrlC* poFocus = GetFocusCtrl();
    const bool bAimingFocused = poFocus != nullptr && poFocus->GetId() == CTRL_TargetAiming;
    Withdraw();
    std::vector<long> vlShown;
    const TPI::MeasConfigC oConfig = m_pSurveyModel->GetConfig();
    if (oConfig.GetEDMMode() == TPI::MeasDataC::EM_Averaging)
    {
        vlShown.push_back(CTRL_MaxNrDist);
    }
    if (HasFeature(CPI::SensorC::FEAT_TargetAiming))
    {
        vlShown.push_back(CTRL_TargetAiming);
        const TPI::MeasConfigC::ReflectorS oDef = ReflectorDef(oConfig);
        // With the aiming feature, the constant shown comes from the reflector's definition and
        // replaces the value UpdateCtrls has just set.
        m_pVortaConstCtrl->GetSubDistanceInputCtrl()->SetValue(oDef.dAddConst);
        auto* poAiming = dynamic_cast<ABL::MeasModeLineC*>(m_mapOptional[CTRL_TargetAiming]);
        // Without a reflector there is nothing to aim at, so the line is switched off before
        // GetAiming is asked below.
        if (oDef.nType == TPI::MeasConfigC::REFL_Reflectorless && poAiming != nullptr)
        {
            poAiming->SetMode(TPI::MeasConfigC::AM_Off);
        }
        const int nAiming = GetAiming();
        // The hidden boxes are cleared because StoreCtrls reads them even when they are not on the
        // page. The mode of CTRL_LowVis is not reset and is stored as it was.
        if (nAiming != TPI::MeasConfigC::AM_Aim)
        {
            GetBox(CTRL_PreciseAiming)->SetChecked(false);
            GetBox(CTRL_TargetView)->SetChecked(false);
        }
        if (nAiming == TPI::MeasConfigC::AM_Aim)
        {
            vlShown.push_back(CTRL_LowVis);
            if (HasFeature(CPI::SensorC::FEAT_PreciseAiming))
            {
                vlShown.push_back(CTRL_PreciseAiming);
            }
            vlShown.push_back(CTRL_TargetView);
        }
        else if (nAiming == TPI::MeasConfigC::AM_Lock)
        {
            vlShown.push_back(CTRL_LowVis);
        }
    }
    if (OffersAutoSurvey())
    {
        vlShown.push_back(CTRL_AutoSurvey);
    }
    PutBack(vlShown);
    if (bAimingFocused)
    {
        SetFocus(CTRL_TargetAiming);
    }
}

// Starts from the configuration's present values, so that a setting no control can supply keeps
// what it was. Reflector, EDM mode and EDM kind come from the survey model and not from the lines,
// so the page's own long range ids do not reach the configuration.
void ConfigDefaultDialogC::StoreCtrls()
{
    SettingsS oSettings;
    if (!ReadSettings(oSettings) || m_pSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const TPI::MeasConfigC oConfig = m_pSurveyModel->GetConfig();
    oSettings.dTargetHeight = m_pTargetHeightCtrl->GetDistanceInputCtrl()->GetValue();
    oSettings.strTarget = oConfig.GetReflector().strName;
    oSettings.dAddConst = m_pVortaConstCtrl->GetSubDistanceInputCtrl()->GetValue();
    oSettings.unMeasureMode = static_cast<unsigned short>(oConfig.GetEDMMode());
    // The number is read from the control even when averaging is off and the line is withdrawn, so
    // it is kept for later. Its range of 2 to 999 fits the unsigned short.
    oSettings.unAvgMaxNrDist = static_cast<unsigned short>(
        dynamic_cast<GUI::ComboLineCtrlC*>(m_mapOptional[CTRL_MaxNrDist])->GetIntegerInputCtrl()->GetValue());
    // A negative mode is no choice and leaves the configured value; the cast would turn -1 into
    // 65535. The same holds for CTRL_LowVis below.
    if (GetAiming() >= 0)
    {
        oSettings.unTargetAiming = static_cast<unsigned short>(GetAiming());
    }
    if (const auto* poLowVis = dynamic_cast<const ABL::MeasModeLineC*>(m_mapOptional[CTRL_LowVis]);
        poLowVis != nullptr && poLowVis->GetMode() >= 0)
    {
        oSettings.unLowVisMode = static_cast<unsigned short>(poLowVis->GetMode());
    }
    oSettings.bPrecAim = GetBox(CTRL_PreciseAiming)->IsChecked();
    oSettings.bTargetView = GetBox(CTRL_TargetView)->IsChecked();
    oSettings.bAutoSurvey = GetBox(CTRL_AutoSurvey)->IsChecked();
    oSettings.unEDMKind = static_cast<unsigned short>(oConfig.GetEDMKind());
    WriteSettings(oSettings);
    GUI::StandardDialogC::StoreCtrls();
}
} // namespace SOA
