/*
 * Carries out the machine PC's commands and builds each answer from the request it belongs to. A
 * handler logs the command, unpacks parameters from a copy where there are any, makes the checks
 * the command needs, acts, and sends an acknowledgement, a data message or an error id. Stop and
 * shutdown differ: they keep a prepared answer in a member, and SendPendingAnswer fills in the id
 * later. For the other handlers, HandleRefused apart, the return value tells whether the answer
 * was sent, not whether the command succeeded.
 */
#include "STW_ComInterpret.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/ConfigSetServiceC.h"
#include "ABL/JobHelperC.h"
#include "ABL/ReportDbError.h"
#include "CPI/ResultCodes.h"
#include "GUI/ClockC.h"
#include "GUI/InfoMessage.h"
#include "GMP/Point3DC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbVariantC.h"
#include "STW_ConfigController.h"
#include "STW_ConfigModel.h"
#include "STW_SteerwiseAppl.h"
#include "TBL/StationSetupC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/SensorC.h"
#include "STW_Util.h"
#include "UTL/Report.h"

#include <ctime>
#include <cwctype>

namespace STW
{
namespace
{
constexpr UTL::LogLevelE eLOG_LEVEL = UTL::LOG_Debug;
constexpr size_t nJOB_TEXT_MAX = 255;
// "... %s ...": the configuration set refused for its version, by its name.
constexpr unsigned long ulTOK_SetRejected = 15;
// A command cut short is answered as invalid, and nothing of it is acted on.
constexpr const char* pszCOMMAND = "Command";

// Compares character by character after lower-casing, so "Site" matches "SITE" but not "Site1".
// The size check comes first because the loop indexes both strings with one counter.
bool SameIgnoringCase(const StringC& strA, const StringC& strB)
{
    const std::wstring& wstrA = strA.Std();
    const std::wstring& wstrB = strB.Std();
    if (wstrA.size() != wstrB.size())
    {
        return false;
    }
    for (size_t n = 0; n < wstrA.size(); ++n)
    {
        if (std::towlower(wstrA[n]) != std::towlower(wstrB[n]))
        {
            return false;
        }
    }
    return true;
}

void LogCommand(const ComMessageC& oRequest)
{
    // The log has a name of its own for the start at a position, which machine PCs' logs read.
    const char* pszName = oRequest.GetMsgId() == MID_C_StartTrackingAtPos ? "MID_C_TrackingStartAtPos"
                                                                          : GetMsgIdName(oRequest.GetMsgId());
    // An id without a name gives a null pointer, which %s must not receive, so a question mark is
    // logged instead.
    UTL_LOG(eLOG_LEVEL, "Interpreting Command %s\n", pszName != nullptr ? pszName : "?");
}
} // namespace

bool ComInterpretC::SendLogged(ComMessageC& oAnswer)
{
    const bool bSent = SendAsync(oAnswer);
    // The response is logged here only once sent; the caller learns of a failure through the
    // return value.
    if (bSent)
    {
        const char* pszName = GetMsgIdName(oAnswer.GetMsgId());
        UTL_LOG(eLOG_LEVEL, "Response %s sent\n", pszName != nullptr ? pszName : "?");
    }
    return bSent;
}

bool ComInterpretC::Answer(const ComMessageC& oRequest, uint16_t unAnswerId)
{
    ComMessageC oAnswer(oRequest, true);
    oAnswer.SetMsgId(unAnswerId);
    return SendLogged(oAnswer);
}

bool ComInterpretC::Acknowledge(const ComMessageC& oRequest)
{
    ComMessageC oAnswer(oRequest, true);
    oAnswer.PackA_SteerwiseOk(oRequest);
    return SendLogged(oAnswer);
}

bool ComInterpretC::HandleTestSteerwise(const ComMessageC& oRequest)
{
    LogCommand(oRequest);
    return Acknowledge(oRequest);
}

bool ComInterpretC::HandleStartSteerwise(const ComMessageC& oRequest)
{
    LogCommand(oRequest);
    return Answer(oRequest, MID_E_ApplAlreadyRunning);
}

bool ComInterpretC::HandleStopSteerwise(const ComMessageC& oRequest)
{
    LogCommand(oRequest);
    // Kept before anything else, because both the failure path below and the later reply go
    // through SendPendingAnswer, which copies this member.
    m_oStopAnswer = ComMessageC(oRequest, true);
    SteerwiseApplC* poAppl = GetAppl();
    if (poAppl == nullptr)
    {
        return SendPendingAnswer(MID_C_StopSteerwise, MID_E_CmdFailed);
    }
    poAppl->HandleStopRequest(false);
    // True means the request was passed on, not that an answer has gone out.
    return true;
}

bool ComInterpretC::HandleShutdownInstrument(const ComMessageC& oRequest)
{
    LogCommand(oRequest);
    SteerwiseApplC* poAppl = GetAppl();
    // A missing or busy application means refusal at once. m_oShutdownAnswer then stays as it was,
    // since it is replaced only when the request is passed on.
    if (poAppl == nullptr || poAppl->GetState() == SteerwiseApplC::ST_Busy)
    {
        ComMessageC oAnswer(oRequest, true);
        oAnswer.SetMsgId(MID_E_CmdFailed);
        return SendAsync(oAnswer);
    }
    m_oShutdownAnswer = ComMessageC(oRequest, true);
    poAppl->HandleStopRequest(true);
    return true;
}

bool ComInterpretC::SendPendingAnswer(uint16_t unCommandId, uint16_t unAnswerId)
{
    // Just the two delayed commands have a kept answer; another id raises the assert and sends
    // nothing.
    if (unCommandId != MID_C_StopSteerwise && unCommandId != MID_C_ShutdownInstrument)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The id is set on a copy, so the kept answer itself is not changed.
    ComMessageC oAnswer(unCommandId == MID_C_StopSteerwise ? m_oStopAnswer : m_oShutdownAnswer);
    oAnswer.SetMsgId(unAnswerId);
    const bool bSent = SendAsync(oAnswer);
    if (bSent)
    {
        const char* pszName = GetMsgIdName(unAnswerId);
        UTL_LOG(UTL::LOG_Debug, "Async response %s sent\n", pszName != nullptr ? pszName : "?");
    }
    return bSent;
}

bool ComInterpretC::HandleGetJobInfo(const ComMessageC& oRequest)
{
    LogCommand(oRequest);
    // Unpacking is done on a copy, which IsCutShort then examines; the untouched request is still
    // needed to build the answer.
    ComMessageC oCopy(oRequest);
    StringC strJobName;
    oCopy.UnpackC_GetJobInfo(strJobName);
    if (strJobName.IsEmpty() || IsCutShort(oCopy, pszCOMMAND))
    {
        return Answer(oRequest, MID_E_ParameterInvalid);
    }
    uint8_t ucFound = 0;
    // The job store knows no write protection: every job can be written.
    const uint8_t ucFlag = 0;
    StringC strText;
    double dValue = 0.0;
    try
    {
        ODM::DbConnectionC oConnection;
        oConnection.Open(ABL::AppSystemInfoC::Instance()->GetDefaultDevice());
        for (const ODM::JobInfoC& oJob : oConnection.ListJobs())
        {
            // The first match ends the search, so of two names differing only in case the one
            // listed earlier is reported.
            if (SameIgnoringCase(oJob.GetName(), strJobName))
            {
                ucFound = 1;
                // Cuts the description to 255 characters; a text of 300 loses its last 45.
                strText = oJob.GetDescription().Mid(0, nJOB_TEXT_MAX);
                dValue = oJob.GetModificationTime();
                break;
            }
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        // If opening or listing fails, ucFound is still 0 and the machine PC gets the same answer
        // as for an unknown job.
        UTL_LOG(UTL::LOG_Error, "Exception catched (%d)\n", static_cast<int>(oError.GetCode()));
    }
    ComMessageC oAnswer(oRequest, true);
    oAnswer.PackD_JobInfo(ucFound, ucFlag, strText, dValue);
    return SendLogged(oAnswer);
}

bool ComInterpretC::AnswerNotReady(const ComMessageC& oRequest, int32_t lState)
{
    ComMessageC oAnswer(oRequest, true);
    // The state travels as a single byte, so values outside 0 to 255 would not arrive unchanged.
    oAnswer.PackE_InstrumentNotReady(static_cast<uint8_t>(lState));
    return SendLogged(oAnswer);
}

bool ComInterpretC::GetInitData(InitDataS& oInit)
{
    // A missing instrument id is no failure: it is sent empty, and only a missing station set-up
    // makes the method return false.
    if (!TPI::Sensor()->GetInstrumentId(oInit.strInstrumentId))
    {
        oInit.strInstrumentId = StringC();
    }
    const TPI::InstrumentSetupC oSetup;
    const TPI::InstrumentSetupC::DataS* poSetup = oSetup.Get();
    if (poSetup == nullptr)
    {
        return false;
    }
    oInit.strStationId = poSetup->strPointId;
    oInit.dEast = poSetup->oStation.GetEast();
    oInit.dNorth = poSetup->oStation.GetNorth();
    oInit.dHeight = poSetup->oStation.GetHeight();
    // The scale factor travels in dFurtherValue, here and in GetSetupData.
    oInit.dFurtherValue = poSetup->dScaleFactor;
    return true;
}

bool ComInterpretC::HandleInitInstrument(const ComMessageC& oRequest)
{
    LogCommand(oRequest);
    InitDataS oInit;
    if (!GetInitData(oInit))
    {
        return Answer(oRequest, MID_E_InstrumentError);
    }
    ComMessageC oAnswer(oRequest, true);
    oAnswer.PackD_InitInfo(oInit);
    return SendLogged(oAnswer);
}

bool ComInterpretC::GetSetupData(SetupDataS& oSetupData)
{
    const TPI::InstrumentSetupC oSetup;
    const TPI::InstrumentSetupC::DataS* poSetup = oSetup.Get();
    if (poSetup == nullptr)
    {
        return false;
    }
    // Clears what the caller passed in, so fields not found below keep their defaults and no old
    // flag bits remain.
    oSetupData = SetupDataS();
    oSetupData.strStationId = poSetup->strPointId;
    oSetupData.dEast = poSetup->oStation.GetEast();
    oSetupData.dNorth = poSetup->oStation.GetNorth();
    oSetupData.dHeight = poSetup->oStation.GetHeight();
    oSetupData.dFurtherValue = poSetup->dScaleFactor;
    oSetupData.dInstrumentHeight = static_cast<double>(poSetup->fInstrumentHeight);
    try
    {
        ABL::JobHelperC oJob;
        // When the measurement job does not open, the instrument's own values are enough: the
        // method succeeds without reading a set-up kind or deviations.
        if (!oJob.Open(ABL::JobHelperC::JUT_MeasJob))
        {
            return true;
        }
        const ODM::DbObjectC oStation = oJob.GetDatabase()->FindPoint(poSetup->strPointId);
        ODM::DbVariantC oValue;
        // A point missing from the job yields a null record here, so the set-up kind keeps its
        // default.
        const ODM::DbGenericResultC oStationRecord =
            oStation.IsNull() ? ODM::DbGenericResultC() : oJob.GetDatabase()->FindRecord(oStation, TBL::StationSetupC::STATION_TABLE);
        if (!oStationRecord.IsNull() && oStationRecord.GetField("SetupKind", oValue))
        {
            oSetupData.ulSetupKind = static_cast<uint32_t>(oValue.GetShort());
        }
        const ODM::DbGenericResultC oApplSetup = FindApplSetup(*oJob.GetDatabase(), oStation);
        if (oApplSetup.IsNull())
        {
            return true;
        }
        // Each row holds a reference into oSetupData, so writing oField.dValue in the loop fills
        // the structure directly, although oField is const.
        const struct
        {
            const char* pszField;
            uint8_t ucFlag;
            double& dValue;
        } aFields[] = {{"_STP_StdDevEast", SDF_East, oSetupData.dStdDevEast},
                       {"_STP_StdDevNorth", SDF_North, oSetupData.dStdDevNorth},
                       {"_STP_StdDevHt", SDF_Height, oSetupData.dStdDevHeight},
                       {"_STP_StdDevHzOri", SDF_HzOrientation, oSetupData.dStdDevHzOrientation}};
        for (const auto& oField : aFields)
        {
            if (oApplSetup.GetField(oField.pszField, oValue))
            {
                // The flags tell which deviations were found. With only the height and orientation
                // fields present, the result is SDF_Height | SDF_HzOrientation and the other two
                // values keep their defaults.
                oSetupData.ucStdDevFlags = static_cast<uint8_t>(oSetupData.ucStdDevFlags | oField.ucFlag);
                oField.dValue = oValue.GetDouble();
            }
        }
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, false);
        // A database error fails the whole request even though the station values are already
        // filled in; HandleGetSetupResults then answers MID_E_InstrumentError.
        return false;
    }
}

bool ComInterpretC::GetInstrumentInfo(InstrumentInfoS& oInfo) const
{
    constexpr double dSECONDS_PER_DAY = 86400.0;
    // Seconds become days with a fraction: 129600 / 86400 gives 1.5, one day and twelve hours.
    oInfo.dTime = GUI::ClockC::Instance().GetUtcSeconds() / dSECONDS_PER_DAY;
    if (!TPI::Sensor()->GetInstrumentId(oInfo.strInstrumentId))
    {
        oInfo.strInstrumentId = StringC();
    }
    const TPI::SimulatedInstrumentC::DescriptionS& oDescription = TPI::Sensor()->GetInstrumentDescription();
    oInfo.strInstrumentText = StringC::FromUtf8(oDescription.strName);
    oInfo.lFirstVersion = static_cast<int32_t>(oDescription.oModel.value_or(0));
    oInfo.strFirstName = ABL::AppSystemInfoC::Instance()->GetJobInfo(ABL::AppSystemInfoC::JM_MeasJob).GetName();
    SteerwiseApplC* poAppl = GetAppl();
    // Without an application the second name and both flags keep whatever oInfo held on entry.
    if (poAppl != nullptr)
    {
        const ConfigModelC* poConfig = poAppl->GetConfigModel();
        oInfo.strSecondName = ABL::ConfigSetServiceC::Instance().GetActiveSetName(SteerwiseApplC::APP_ID);
        // Just the value 1 is reported as on; anything else is sent as 0.
        oInfo.ucAutoConfig = poConfig->GetAutoConfig() == 1 ? 1 : 0;
        oInfo.ucAutoTracking = poConfig->GetAutoTracking() == 1 ? 1 : 0;
    }
    // The connection is tested last, so oInfo is filled even when false is returned.
    return TPI::Sensor()->IsConnected();
}

bool ComInterpretC::HandleGetInstrumentInfo(const ComMessageC& oRequest)
{
    LogCommand(oRequest);
    InstrumentInfoS oInfo;
    if (!GetInstrumentInfo(oInfo))
    {
        return Answer(oRequest, MID_E_InstrumentError);
    }
    ComMessageC oAnswer(oRequest, true);
    oAnswer.PackD_InstrumentInfo(oInfo);
    return SendLogged(oAnswer);
}

bool ComInterpretC::HandleSetTimeAndDate(const ComMessageC& oRequest)
{
    LogCommand(oRequest);
    ComMessageC oCopy(oRequest);
    uint32_t ulTime = 0;
    oCopy.UnpackC_SetTimeAndDate(ulTime);
    if (IsCutShort(oCopy, pszCOMMAND))
    {
        return Answer(oRequest, MID_E_ParameterInvalid);
    }
    // The machine PC counts universal seconds from 1970-01-01.
    const std::time_t tTime = static_cast<std::time_t>(ulTime);
    // gmtime_r counts years from 1900 and months from 0, hence the additions below. For ulTime
    // 86400 it gives year 70, month 0 and day 2, which is stored as 1970-01-02, 00:00:00.
    std::tm oTime{};
    gmtime_r(&tTime, &oTime);
    TPI::SensorC::DateTimeS oRecord;
    oRecord.unYear = static_cast<uint16_t>(oTime.tm_year + 1900);
    oRecord.ucMonth = static_cast<uint8_t>(oTime.tm_mon + 1);
    oRecord.ucDay = static_cast<uint8_t>(oTime.tm_mday);
    oRecord.ucHour = static_cast<uint8_t>(oTime.tm_hour);
    oRecord.ucMinute = static_cast<uint8_t>(oTime.tm_min);
    oRecord.ucSecond = static_cast<uint8_t>(oTime.tm_sec);
    return TPI::Sensor()->SetDateAndTime(oRecord, TPI::SensorC::CLOCK_SELECTOR_DateAndTime) == CPI::RC_OK
               ? Acknowledge(oRequest)
               : Answer(oRequest, MID_E_CmdFailed);
}

bool ComInterpretC::HandleSetConfiguration(const ComMessageC& oRequest)
{
    LogCommand(oRequest);
    SteerwiseApplC* poAppl = GetAppl();
    // The null test must stay first, as the second half dereferences the pointer. Switched-off
    // automatic configuration is reported before the state is looked at.
    if (poAppl == nullptr || poAppl->GetConfigModel()->GetAutoConfig() == 0)
    {
        return Answer(oRequest, MID_E_AutoConfigOff);
    }
    const int32_t lState = poAppl->GetState();
    if (lState != SteerwiseApplC::ST_Ready)
    {
        return AnswerNotReady(oRequest, lState);
    }
    if (!poAppl->PrepareSetConfiguration())
    {
        return Answer(oRequest, MID_E_CmdFailed);
    }
    ComMessageC oCopy(oRequest);
    StringC strSetName;
    oCopy.UnpackC_SetConfiguration(strSetName);
    if (IsCutShort(oCopy, pszCOMMAND))
    {
        return Answer(oRequest, MID_E_ParameterInvalid);
    }
    // The framework reads the set through the configuration, which the main screen only
    // holds while it is shown.
    ConfigControllerC oConfig(poAppl->GetConfigModel());
    // A set that is already active is applied and acknowledged like a newly activated one. Only a
    // version mismatch shows a message here; other failures are just answered.
    switch (ABL::ConfigSetServiceC::Instance().Activate(oConfig, strSetName))
    {
    case ABL::ConfigSetServiceC::ACT_AlreadyActive:
    case ABL::ConfigSetServiceC::ACT_Activated:
        poAppl->ApplyConfiguration();
        return Acknowledge(oRequest);
    case ABL::ConfigSetServiceC::ACT_OtherVersion:
        // The name is the machine PC's: inserted as text, never read as a format.
        GUI::ShowInfoText(StringC::InsertArguments(StringC(SteerwiseApplC::APP_ID, ulTOK_SetRejected), {strSetName}));
        return Answer(oRequest, MID_E_CnfSetRejected);
    default:
        return Answer(oRequest, MID_E_CmdFailed);
    }
}

bool ComInterpretC::HandleGetSetupResults(const ComMessageC& oRequest)
{
    LogCommand(oRequest);
    SetupDataS oSetup;
    if (!GetSetupData(oSetup))
    {
        return Answer(oRequest, MID_E_InstrumentError);
    }
    ComMessageC oAnswer(oRequest, true);
    oAnswer.PackD_SetupResults(oSetup);
    return SendLogged(oAnswer);
}

bool ComInterpretC::HandleTrackingStart(const ComMessageC& oRequest)
{
    LogCommand(oRequest);
    SteerwiseApplC* poAppl = GetAppl();
    // A missing application counts as ST_Constructed. That is not ST_Ready, so the method returns
    // below before poAppl is dereferenced; several later handlers rely on the same substitute.
    const int32_t lState = poAppl != nullptr ? poAppl->GetState() : SteerwiseApplC::ST_Constructed;
    if (lState != SteerwiseApplC::ST_Ready)
    {
        return AnswerNotReady(oRequest, lState);
    }
    return poAppl->StartTracking() ? Acknowledge(oRequest) : Answer(oRequest, MID_E_TrackingNotStarted);
}

bool ComInterpretC::HandleStartTrackingAtPos(const ComMessageC& oRequest)
{
    LogCommand(oRequest);
    ComMessageC oCopy(oRequest);
    GridPositionS oPos;
    oCopy.UnpackC_StartTrackingAtPos(oPos);
    // Parameters are checked before the state, so a truncated command is answered as invalid even
    // when the application is not ready.
    if (IsCutShort(oCopy, pszCOMMAND))
    {
        return Answer(oRequest, MID_E_ParameterInvalid);
    }
    SteerwiseApplC* poAppl = GetAppl();
    const int32_t lState = poAppl != nullptr ? poAppl->GetState() : SteerwiseApplC::ST_Constructed;
    if (lState != SteerwiseApplC::ST_Ready)
    {
        return AnswerNotReady(oRequest, lState);
    }
    return poAppl->StartTrackingAtPosition(GMP::Point3DC(oPos.dEast, oPos.dNorth, oPos.dHeight))
               ? Acknowledge(oRequest)
               : Answer(oRequest, MID_E_TrackingNotStarted);
}

bool ComInterpretC::HandleTrackingStop(const ComMessageC& oRequest)
{
    LogCommand(oRequest);
    SteerwiseApplC* poAppl = GetAppl();
    const int32_t lState = poAppl != nullptr ? poAppl->GetState() : SteerwiseApplC::ST_Constructed;
    // Stop is let through in ST_Ready as well as in ST_Tracking. Other states give
    // MID_E_StateFailure, which, unlike AnswerNotReady, does not pack the state.
    if (lState != SteerwiseApplC::ST_Ready && lState != SteerwiseApplC::ST_Tracking)
    {
        return Answer(oRequest, MID_E_StateFailure);
    }
    return poAppl->StopTracking() ? Acknowledge(oRequest) : Answer(oRequest, MID_E_CmdFailed);
}

bool ComInterpretC::HandleTiepointCheck(const ComMessageC& oRequest)
{
    LogCommand(oRequest);
    SteerwiseApplC* poAppl = GetAppl();
    const int32_t lState = poAppl != nullptr ? poAppl->GetState() : SteerwiseApplC::ST_Constructed;
    // Unlike the searches, a tie point check is refused while tracking. The refusal goes straight
    // through SendAsync and so skips the log line of SendLogged.
    if (lState != SteerwiseApplC::ST_Ready)
    {
        ComMessageC oAnswer(oRequest, true);
        oAnswer.PackE_InstrumentNotReady(static_cast<uint8_t>(lState));
        return SendAsync(oAnswer);
    }
    return poAppl->StartTiepointCheck() ? Acknowledge(oRequest) : Answer(oRequest, MID_E_CmdFailed);
}

bool ComInterpretC::HandleSearchManual(const ComMessageC& oRequest)
{
    LogCommand(oRequest);
    SteerwiseApplC* poAppl = GetAppl();
    const int32_t lState = poAppl != nullptr ? poAppl->GetState() : SteerwiseApplC::ST_Constructed;
    // A manual search may also start while tracking is running, so two states pass.
    if (lState != SteerwiseApplC::ST_Ready && lState != SteerwiseApplC::ST_Tracking)
    {
        return AnswerNotReady(oRequest, lState);
    }
    return poAppl->SearchManual() ? Acknowledge(oRequest) : Answer(oRequest, MID_E_CmdFailed);
}

bool ComInterpretC::HandleSearchManualInWin(const ComMessageC& oRequest)
{
    LogCommand(oRequest);
    ComMessageC oCopy(oRequest);
    GridPositionS oFirst;
    GridPositionS oSecond;
    oCopy.UnpackC_SearchManualInWin(oFirst, oSecond);
    if (IsCutShort(oCopy, pszCOMMAND))
    {
        return Answer(oRequest, MID_E_ParameterInvalid);
    }
    SteerwiseApplC* poAppl = GetAppl();
    // The windowed search also needs automatic configuration, unlike HandleSearchManual. The order
    // of the checks decides the answer when several fail: parameters, then configuration, then
    // state.
    if (poAppl == nullptr || poAppl->GetConfigModel()->GetAutoConfig() == 0)
    {
        return Answer(oRequest, MID_E_AutoConfigOff);
    }
    const int32_t lState = poAppl->GetState();
    if (lState != SteerwiseApplC::ST_Ready && lState != SteerwiseApplC::ST_Tracking)
    {
        return AnswerNotReady(oRequest, lState);
    }
    // The two points are passed on in the order the command gave them, neither sorted nor compared
    // here.
    return poAppl->SearchManualInWindow(GMP::Point3DC(oFirst.dEast, oFirst.dNorth, oFirst.dHeight),
                                        GMP::Point3DC(oSecond.dEast, oSecond.dNorth, oSecond.dHeight))
               ? Acknowledge(oRequest)
               : Answer(oRequest, MID_E_CmdFailed);
}

bool ComInterpretC::HandleRefused(const ComMessageC& oRequest)
{
    LogCommand(oRequest);
    Answer(oRequest, MID_E_CmdFailed);
    // False even when the answer was sent, so the caller sees the command as refused; other
    // handlers return whether sending worked.
    return false;
}

bool ComInterpretC::HandleUnknown(const ComMessageC& oRequest)
{
    UTL_LOG(UTL::LOG_Warning, "Interpreting Unknown Message\n");
    // A message that is not understood still gets an answer, so the machine PC can tell it from a
    // lost one.
    return Answer(oRequest, MID_E_MessageUnknown);
}
} // namespace STW
