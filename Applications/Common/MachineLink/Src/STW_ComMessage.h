/*
 * Builds and reads the messages of a total station and a machine PC as pairs of typed operations
 * on top of the raw parameter access of ComProtocolC. The wire names neither types nor fields, so
 * both halves of a pair must list the same parameters in the same order, and a change to one needs
 * the same change in the other. The operations return nothing: after packing, IsIncomplete tells
 * whether a parameter was left out; after unpacking, IsUnreadable tells whether the data ended too
 * early.
 */
#pragma once
#include "STW_ComProtocol.h"
#include "STW_MessageIds.h"
#include "STW_MessageRecords.h"

namespace STW
{
// A message with the pack and unpack operations of each id that carries parameters. An
// unpack of a message of another id reports it and reads all the same.
class ComMessageC : public ComProtocolC
{
public:
    // The base constructor runs Init, so a new message has id 0, no data and both error flags
    // cleared.
    ComMessageC() = default;
    // With bAnswer an empty answer to the request; without a copy of it.
    ComMessageC(const ComProtocolC& oRequest, bool bAnswer);
    // The class adds no data members and the base keeps its buffer inside the object, so a copy is
    // independent of its source and takes over the read position and the error flags too.
    ComMessageC(const ComMessageC& other) = default;
    ComMessageC& operator=(const ComMessageC& other) = default;
    ~ComMessageC() override = default;

    void MakeAnswerTo(const ComProtocolC& oRequest);

    void PackA_SteerwiseOk(const ComProtocolC& oAcknowledged);
    void PackA_MPCOk(const ComProtocolC& oAcknowledged);
    void UnpackA_SteerwiseOk(AckHeaderS& oHeader);
    void UnpackA_MPCOk(AckHeaderS& oHeader);

    // Commands of the total station.
    void PackC_CtrlMeas(const MeasuredPointS& oPoint);
    void UnpackC_CtrlMeas(MeasuredPointS& oPoint);
    // The prism selection sends no reflector height.
    void PackC_PrismSelection(const MeasuredPointS& oPoint);
    void UnpackC_PrismSelection(MeasuredPointS& oPoint);
    void PackC_SlipfConfig(const MeasuredPointS& oPoint);
    void UnpackC_SlipfConfig(MeasuredPointS& oPoint);

    // Data of the total station.
    void PackD_InitInfo(const InitDataS& oInit);
    void UnpackD_InitInfo(InitDataS& oInit);
    void PackD_InstrumentInfo(const InstrumentInfoS& oInfo);
    void UnpackD_InstrumentInfo(InstrumentInfoS& oInfo);
    void PackD_SetupResults(const SetupDataS& oSetup);
    void UnpackD_SetupResults(SetupDataS& oSetup);
    void PackD_JobInfo(uint8_t ucFound, uint8_t ucFlag, const StringC& strText, double dValue);
    void UnpackD_JobInfo(uint8_t& ucFound, uint8_t& ucFlag, StringC& strText, double& dValue);
    // Behind a 16-bit number a block has room for at most 500 bytes: 2 for the number, 2 for the
    // block's own length and 500 of content fill the 504 of the data block.
    void PackD_DownloadJob(uint16_t unNumber, const ByteBlockS& oData);
    void UnpackD_DownloadJob(uint16_t& unNumber, ByteBlockS& oData);
    void PackD_DownloadCnfSet(uint16_t unNumber, const ByteBlockS& oData);
    void UnpackD_DownloadCnfSet(uint16_t& unNumber, ByteBlockS& oData);
    void PackD_DownloadTrfSet(uint16_t unNumber, const ByteBlockS& oData);
    void UnpackD_DownloadTrfSet(uint16_t& unNumber, ByteBlockS& oData);

    // Events and errors of the total station.
    void PackV_TrackingData(double dHz, double dV, double dSlopeDist, const GridPositionS& oPos);
    void UnpackV_TrackingData(double& dHz, double& dV, double& dSlopeDist, GridPositionS& oPos);
    void PackV_CompUpdated(double dAlong, double dAcross);
    void UnpackV_CompUpdated(double& dAlong, double& dAcross);
    // A text too long for the message is shortened to fit.
    void PackV_InstrumentMessage(uint8_t ucType, int32_t lNumber, const StringC& strText);
    void UnpackV_InstrumentMessage(uint8_t& ucType, int32_t& lNumber, StringC& strText);
    void PackV_SetupResults(const SetupDataS& oSetup);
    void UnpackV_SetupResults(SetupDataS& oSetup);
    void PackV_TiepointResults(const TiepointResultsS& oResults);
    void UnpackV_TiepointResults(TiepointResultsS& oResults);
    void PackE_InstrumentNotReady(uint8_t ucState);
    void UnpackE_InstrumentNotReady(uint8_t& ucState);

    // Commands of the machine PC.
    void PackC_SetConfiguration(const StringC& strSetName);
    void UnpackC_SetConfiguration(StringC& strSetName);
    void PackC_StartTrackingAtPos(const GridPositionS& oPos);
    void UnpackC_StartTrackingAtPos(GridPositionS& oPos);
    void PackC_SearchManualInWin(const GridPositionS& oFirst, const GridPositionS& oSecond);
    void UnpackC_SearchManualInWin(GridPositionS& oFirst, GridPositionS& oSecond);
    void PackC_SetTimeAndDate(uint32_t ulTime);
    void UnpackC_SetTimeAndDate(uint32_t& ulTime);
    void PackC_GetJobInfo(const StringC& strJobName);
    void UnpackC_GetJobInfo(StringC& strJobName);
    // The name takes room from the block. Sent as PT_String, a name of 3 characters needs 4 bytes;
    // with the two numbers and the block length 10 bytes are gone, which leaves 494 for the
    // content.
    void PackC_UploadJob(const StringC& strJobName, uint16_t unFirst, uint16_t unSecond, const ByteBlockS& oData);
    void UnpackC_UploadJob(StringC& strJobName, uint16_t& unFirst, uint16_t& unSecond, ByteBlockS& oData);
    void PackC_DownloadJob(const StringC& strJobName, uint16_t unNumber);
    void UnpackC_DownloadJob(StringC& strJobName, uint16_t& unNumber);
    void PackC_UploadCnfSet(uint16_t unFirst, uint16_t unSecond, const ByteBlockS& oData);
    void UnpackC_UploadCnfSet(uint16_t& unFirst, uint16_t& unSecond, ByteBlockS& oData);
    void PackC_DownloadCnfSet(const StringC& strSetName, uint16_t unNumber);
    void UnpackC_DownloadCnfSet(StringC& strSetName, uint16_t& unNumber);
    void PackC_UploadTrfSet(uint16_t unFirst, uint16_t unSecond, const ByteBlockS& oData);
    void UnpackC_UploadTrfSet(uint16_t& unFirst, uint16_t& unSecond, ByteBlockS& oData);
    void PackC_DownloadTrfSet(uint16_t unNumber);
    void UnpackC_DownloadTrfSet(uint16_t& unNumber);

    // Data of the machine PC.
    void PackD_CtrlMeasResults(const CtrlMeasResultsS& oResults);
    void UnpackD_CtrlMeasResults(CtrlMeasResultsS& oResults);
    void PackD_CtrlMeasOutOfTol(double dDeviation);
    void UnpackD_CtrlMeasOutOfTol(double& dDeviation);
    void PackD_SlipfConfigResults(double dValue);
    void UnpackD_SlipfConfigResults(double& dValue);

private:
    template <class... Ts> void Pack(uint16_t unId, const Ts&... values);
    // Ts&& binds to the caller's own variables as references, so the values read can be stored
    // straight into them; it accepts temporaries as well.
    template <class... Ts> void Unpack(uint16_t unId, bool bFromStart, Ts&&... outputs);
    // A record's parameters as its lister names them, once for both directions.
    template <class RecordT, class ListerT> void PackRecord(uint16_t unId, const RecordT& o, ListerT fnList);
    // The record is const when packed and writable here, so a lister shared by both directions
    // must accept either, for example as a generic lambda.
    template <class RecordT, class ListerT> void UnpackRecord(uint16_t unId, RecordT& o, ListerT fnList);
    void PackSetupResults(uint16_t unId, const SetupDataS& o);
    void UnpackSetupResults(uint16_t unId, SetupDataS& o);
    void PackAcknowledgement(uint16_t unId, const ComProtocolC& oAcknowledged);
    void UnpackAcknowledgement(uint16_t unId, AckHeaderS& oHeader);
    // Returns nothing and therefore cannot stop an unpack. A wrong message that holds enough data
    // leaves IsUnreadable false, so callers have to choose the unpack by GetMsgId first.
    void CheckMsgId(uint16_t unId) const;
};
} // namespace STW
