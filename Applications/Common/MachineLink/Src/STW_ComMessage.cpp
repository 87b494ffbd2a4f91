/*
 * Translates between the records of the link protocol and the parameters of a message. Pack sets
 * the message id and appends its values through the Put overloads; Unpack checks the id and reads
 * through ParamReaderC in the same order. Records used in both directions mostly have a lister,
 * which names their fields once and passes them to whichever function is wanted. The public Pack
 * and Unpack methods choose an id and a field order, and both sides of a pair have to agree in
 * order and in C++ types, since those types select the wire types.
 */
#include "STW_ComMessage.h"

#include "UTL/Report.h"

#include <string>

namespace STW
{
namespace
{
// A narrow (8-bit) string parameter; a plain StringC travels wide.
struct NarrowS
{
    // Only a reference is held, so the wrapper must not outlive the string it wraps.
    const StringC& str;
};
struct NarrowOutS
{
    StringC& str;
};

// The C++ type of the argument alone picks the wire type. Changing a record field from uint16_t to
// uint32_t, for example, silently changes the message from PT_UShort to PT_ULong.
void Put(ComProtocolC& oMsg, uint8_t ucValue) { oMsg.AddParam(PT_Byte, &ucValue); }
void Put(ComProtocolC& oMsg, int16_t nValue) { oMsg.AddParam(PT_Short, &nValue); }
void Put(ComProtocolC& oMsg, uint16_t unValue) { oMsg.AddParam(PT_UShort, &unValue); }
void Put(ComProtocolC& oMsg, uint32_t ulValue) { oMsg.AddParam(PT_ULong, &ulValue); }
void Put(ComProtocolC& oMsg, int32_t lValue) { oMsg.AddParam(PT_Long, &lValue); }
void Put(ComProtocolC& oMsg, double dValue) { oMsg.AddParam(PT_Double, &dValue); }
void Put(ComProtocolC& oMsg, const StringC& str) { oMsg.AddParam(PT_WString, &str); }
void Put(ComProtocolC& oMsg, const NarrowS& oNarrow) { oMsg.AddParam(PT_String, &oNarrow.str); }
void Put(ComProtocolC& oMsg, const ByteBlockS& oBlock) { oMsg.AddBlock(oBlock.unLength, oBlock.pBytes); }

// Reads the parameters in turn, the first from the start of the data block or from the
// read position.
class ParamReaderC
{
public:
    // With bFromStart false, even the first read goes through the "next" call and carries on from
    // the message's read position.
    ParamReaderC(ComProtocolC& oMsg, bool bFromStart) : m_oMsg(oMsg), m_bFirst(bFromStart) {}

    void Get(uint8_t& ucValue) { Read(PT_Byte, &ucValue); }
    void Get(int16_t& nValue) { Read(PT_Short, &nValue); }
    void Get(uint16_t& unValue) { Read(PT_UShort, &unValue); }
    void Get(uint32_t& ulValue) { Read(PT_ULong, &ulValue); }
    void Get(int32_t& lValue) { Read(PT_Long, &lValue); }
    void Get(double& dValue) { Read(PT_Double, &dValue); }
    void Get(StringC& str) { Read(PT_WString, &str); }
    // The wrapper arrives as a temporary, hence the rvalue reference; what is read still lands in
    // the caller's string, to which it refers.
    void Get(NarrowOutS&& oNarrow) { Read(PT_String, &oNarrow.str); }
    void Get(ByteBlockS& oBlock)
    {
        if (m_bFirst)
        {
            m_oMsg.GetFirstBlock(oBlock.unLength, oBlock.pBytes);
        }
        else
        {
            m_oMsg.GetNextBlock(oBlock.unLength, oBlock.pBytes);
        }
        // Blocks and single parameters share this flag, so a block behind a number, as in the
        // download messages, is read as the next item and not from the start again.
        m_bFirst = false;
    }

private:
    void Read(ParamTypeE eType, void* pOutput)
    {
        if (m_bFirst)
        {
            m_oMsg.GetFirstParam(eType, pOutput);
        }
        else
        {
            m_oMsg.GetNextParam(eType, pOutput);
        }
        m_bFirst = false;
    }

    ComProtocolC& m_oMsg;
    bool m_bFirst;
};

// A narrow string of a record, the way its direction needs it.
NarrowS Narrow(const StringC& str) { return NarrowS{str}; }
// The constness of the record selects the overload: packing passes a const record and gets
// NarrowS, unpacking a writable one and gets NarrowOutS. One lister can thus serve both
// directions.
NarrowOutS Narrow(StringC& str) { return NarrowOutS{str}; }

// The parameters of each record in their order on the wire, named once for both
// directions: a lister hands them to a function, as values to pack or as fields to read.
constexpr auto MEASURED_POINT = [](auto& o, auto&& fn) {
    fn(o.dHz, o.dV, o.dSlopeDist, o.dReflectorHeight, o.strPointId, o.dEast, o.dNorth, o.dHeight);
};
constexpr auto SELECTED_POINT = [](auto& o, auto&& fn) {
    // The reflector height is not part of this layout, so reading it leaves dReflectorHeight in
    // the record as it was.
    fn(o.dHz, o.dV, o.dSlopeDist, o.strPointId, o.dEast, o.dNorth, o.dHeight);
};
constexpr auto INIT_DATA = [](auto& o, auto&& fn) {
    fn(o.strInstrumentId, o.strStationId, o.dEast, o.dNorth, o.dHeight, o.dFurtherValue);
};
constexpr auto INSTRUMENT_INFO = [](auto& o, auto&& fn) {
    auto& v = o.adValues;
    // The eight array values travel as single doubles between ucModeB and ucModeC. The second
    // string is the only narrow one of this record.
    fn(o.dTime, o.strInstrumentId, Narrow(o.strInstrumentText), o.lFirstVersion, o.lSecondVersion, o.dInstrumentValue,
       o.strFirstName, o.strSecondName, o.ucAutoConfig, o.ucAutoTracking, o.ucModeA, o.ucModeB, v[0], v[1], v[2], v[3],
       v[4], v[5], v[6], v[7], o.ucModeC);
};
// The set-up kind travels as one byte: the caller hands it apart from the record.
constexpr auto SETUP_DATA = [](auto& o, auto& ucKind, auto&& fn) {
    // The kind comes first on the wire. ucKind is const when packing and a writable local when
    // unpacking, which auto& accepts in both cases.
    fn(ucKind, o.ucStdDevFlags, o.strStationId, o.strStationText, o.dEast, o.dNorth, o.dHeight, o.dFurtherValue,
       o.dStdDevEast, o.dStdDevNorth, o.dStdDevHeight, o.dStdDevHzOrientation, o.dInstrumentHeight);
};
constexpr auto TIEPOINT_RESULTS = [](auto& o, auto&& fn) {
    fn(o.ucStatus, o.strStationId, o.strTiepointId, o.dFirstDifference, o.dSecondDifference, o.dHeightDifference,
       o.dOrientationDifference);
};
constexpr auto GRID_POSITION = [](auto& o, auto&& fn) { fn(o.dEast, o.dNorth, o.dHeight); };

size_t Utf16Units(const StringC& str)
{
    size_t nUnits = 0;
    for (wchar_t wc : str.Std())
    {
        // Characters from 0x10000 to 0x10FFFF need a surrogate pair in UTF-16. The characters 0x41
        // and 0x1F600 therefore count 1 + 2 = 3 units. Where wchar_t has 16 bits, each half of a
        // pair is an element of its own and counts 1.
        nUnits += static_cast<uint32_t>(wc) >= 0x10000 && static_cast<uint32_t>(wc) <= 0x10FFFF ? 2 : 1;
    }
    return nUnits;
}
} // namespace

// The fold over the comma operator runs from left to right, so the parameters enter the message in
// the order of the arguments.
template <class... Ts> void ComMessageC::Pack(uint16_t unId, const Ts&... values)
{
    SetMsgId(unId);
    (Put(*this, values), ...);
}

// A wrong id is reported by CheckMsgId, but reading goes on regardless. Forwarding keeps fields as
// lvalues and Narrow wrappers as temporaries, as the Get overloads expect them.
template <class... Ts> void ComMessageC::Unpack(uint16_t unId, bool bFromStart, Ts&&... outputs)
{
    CheckMsgId(unId);
    ParamReaderC oReader(*this, bFromStart);
    (oReader.Get(std::forward<Ts>(outputs)), ...);
}

// The lister calls the lambda once with all fields of the record, so one Pack call writes the
// complete message.
template <class RecordT, class ListerT> void ComMessageC::PackRecord(uint16_t unId, const RecordT& o, ListerT fnList)
{
    fnList(o, [this, unId](const auto&... values) { this->Pack(unId, values...); });
}

template <class RecordT, class ListerT> void ComMessageC::UnpackRecord(uint16_t unId, RecordT& o, ListerT fnList)
{
    // The parameters are taken as auto&& because a lister may mix plain fields with temporaries
    // from Narrow. Reading starts at the beginning of the data block.
    fnList(o, [this, unId](auto&&... outputs) {
        this->Unpack(unId, true, std::forward<decltype(outputs)>(outputs)...);
    });
}

void ComMessageC::PackSetupResults(uint16_t unId, const SetupDataS& o)
{
    // The record holds the kind in a wider field than the single byte sent, so a kind has to lie
    // in 0 to 255 to come back unchanged.
    const auto ucKind = static_cast<uint8_t>(o.ulSetupKind);
    SETUP_DATA(o, ucKind, [this, unId](const auto&... values) { Pack(unId, values...); });
}

void ComMessageC::UnpackSetupResults(uint16_t unId, SetupDataS& o)
{
    // The kind is read into a byte first, since handing over ulSetupKind itself would select a
    // different wire type.
    uint8_t ucKind = 0;
    // auto& is enough here because SETUP_DATA passes plain fields only; a Narrow wrapper added to
    // it would need auto&&.
    SETUP_DATA(o, ucKind, [this, unId](auto&... outputs) { Unpack(unId, true, outputs...); });
    o.ulSetupKind = ucKind;
}

// Without bAnswer the object is a plain copy of the request, ready to be unpacked. With it, the
// copy is initialised anew and only the sequence number of the request is taken over, as the
// number being answered.
ComMessageC::ComMessageC(const ComProtocolC& oRequest, bool bAnswer) : ComProtocolC(oRequest)
{
    if (bAnswer)
    {
        Init();
        MakeAnswerTo(oRequest);
    }
}

void ComMessageC::MakeAnswerTo(const ComProtocolC& oRequest)
{
    SetAnswerSeqNo(oRequest.GetSeqNo());
}

void ComMessageC::CheckMsgId(uint16_t unId) const
{
    if (GetMsgId() != unId)
    {
        // An id without a name is reported as "MID". The check only reports; it does not stop the
        // caller.
        const char* pszName = GetMsgIdName(unId);
        const std::string strText = std::string(pszName != nullptr ? pszName : "MID") + " == GetMsgId()";
        UTL_ASSERT_TEXT(strText.c_str());
    }
}

void ComMessageC::PackAcknowledgement(uint16_t unId, const ComProtocolC& oAcknowledged)
{
    SetMsgId(unId);
    // The acknowledged header travels packed, byte for byte.
    for (uint16_t i = 0; i < unPROT_HEADER_LEN; ++i)
    {
        // The copy goes behind this message's own header, to the start of its data block, so the
        // data length is exactly one header.
        GetBuffer()[unPROT_HEADER_LEN + i] = oAcknowledged.GetHeader()[i];
    }
    SetDataLen(unPROT_HEADER_LEN);
}

void ComMessageC::UnpackAcknowledgement(uint16_t unId, AckHeaderS& oHeader)
{
    CheckMsgId(unId);
    // With fewer bytes than a header, the reads below would go past the received data. The message
    // is marked unreadable and the output reset, so no values from an earlier call remain.
    if (GetDataLen() < unPROT_HEADER_LEN)
    {
        MarkUnreadable();
        oHeader = AckHeaderS();
        return;
    }
    const uint8_t* pHeader = GetData();
    // Picks single fields out of the packed header by their byte offset. Byte 1 is not passed on,
    // and the message id takes bytes 3 and 4.
    oHeader.ucHeaderLen = pHeader[0];
    oHeader.ucFormat = pHeader[2];
    oHeader.unMsgId = ReadLe16(pHeader + 3);
    oHeader.ucSeqNo = pHeader[5];
    oHeader.ucAnswerSeqNo = pHeader[6];
}

void ComMessageC::PackA_SteerwiseOk(const ComProtocolC& oAcknowledged)
{
    // Both acknowledgements share one layout and differ only in their message id.
    PackAcknowledgement(MID_A_SteerwiseOk, oAcknowledged);
}

void ComMessageC::PackA_MPCOk(const ComProtocolC& oAcknowledged)
{
    PackAcknowledgement(MID_A_MPCOk, oAcknowledged);
}

void ComMessageC::UnpackA_SteerwiseOk(AckHeaderS& oHeader)
{
    UnpackAcknowledgement(MID_A_SteerwiseOk, oHeader);
}

void ComMessageC::UnpackA_MPCOk(AckHeaderS& oHeader)
{
    UnpackAcknowledgement(MID_A_MPCOk, oHeader);
}

void ComMessageC::PackC_CtrlMeas(const MeasuredPointS& o)
{
    PackRecord(MID_C_CtrlMeas, o, MEASURED_POINT);
}

void ComMessageC::UnpackC_CtrlMeas(MeasuredPointS& o)
{
    UnpackRecord(MID_C_CtrlMeas, o, MEASURED_POINT);
}

void ComMessageC::PackC_PrismSelection(const MeasuredPointS& o)
{
    // Uses the shorter point layout, so the reflector height of o is not sent.
    PackRecord(MID_C_PrismSelection, o, SELECTED_POINT);
}

void ComMessageC::UnpackC_PrismSelection(MeasuredPointS& o)
{
    UnpackRecord(MID_C_PrismSelection, o, SELECTED_POINT);
}

void ComMessageC::PackC_SlipfConfig(const MeasuredPointS& o)
{
    // Shares its layout with the CtrlMeas command, so a change to MEASURED_POINT alters both
    // messages.
    PackRecord(MID_C_SlipfConfig, o, MEASURED_POINT);
}

void ComMessageC::UnpackC_SlipfConfig(MeasuredPointS& o)
{
    UnpackRecord(MID_C_SlipfConfig, o, MEASURED_POINT);
}

void ComMessageC::PackD_InitInfo(const InitDataS& o)
{
    PackRecord(MID_D_InitInfo, o, INIT_DATA);
}

void ComMessageC::UnpackD_InitInfo(InitDataS& o)
{
    UnpackRecord(MID_D_InitInfo, o, INIT_DATA);
}

void ComMessageC::PackD_InstrumentInfo(const InstrumentInfoS& o)
{
    PackRecord(MID_D_InstrumentInfo, o, INSTRUMENT_INFO);
}

void ComMessageC::UnpackD_InstrumentInfo(InstrumentInfoS& o)
{
    UnpackRecord(MID_D_InstrumentInfo, o, INSTRUMENT_INFO);
}

void ComMessageC::PackD_SetupResults(const SetupDataS& o)
{
    // The D and V messages with setup results go through the same helper and have identical
    // contents apart from the id.
    PackSetupResults(MID_D_SetupResults, o);
}

void ComMessageC::UnpackD_SetupResults(SetupDataS& o)
{
    UnpackSetupResults(MID_D_SetupResults, o);
}

void ComMessageC::PackD_JobInfo(uint8_t ucFound, uint8_t ucFlag, const StringC& strText, double dValue)
{
    // The text is wrapped to travel narrow; the reading side must wrap it too, or it would ask for
    // a wide string.
    Pack(MID_D_JobInfo, ucFound, ucFlag, NarrowS{strText}, dValue);
}

void ComMessageC::UnpackD_JobInfo(uint8_t& ucFound, uint8_t& ucFlag, StringC& strText, double& dValue)
{
    Unpack(MID_D_JobInfo, true, ucFound, ucFlag, NarrowOutS{strText}, dValue);
}

void ComMessageC::PackD_DownloadJob(uint16_t unNumber, const ByteBlockS& oData)
{
    // The number goes ahead of the block, and UnpackD_DownloadJob reads them in that order. The
    // configuration and transformation set downloads are built the same way.
    Pack(MID_D_DownloadJob, unNumber, oData);
}

void ComMessageC::UnpackD_DownloadJob(uint16_t& unNumber, ByteBlockS& oData)
{
    Unpack(MID_D_DownloadJob, true, unNumber, oData);
}

void ComMessageC::PackD_DownloadCnfSet(uint16_t unNumber, const ByteBlockS& oData)
{
    Pack(MID_D_DownloadCnfSet, unNumber, oData);
}

void ComMessageC::UnpackD_DownloadCnfSet(uint16_t& unNumber, ByteBlockS& oData)
{
    Unpack(MID_D_DownloadCnfSet, true, unNumber, oData);
}

void ComMessageC::PackD_DownloadTrfSet(uint16_t unNumber, const ByteBlockS& oData)
{
    Pack(MID_D_DownloadTrfSet, unNumber, oData);
}

void ComMessageC::UnpackD_DownloadTrfSet(uint16_t& unNumber, ByteBlockS& oData)
{
    Unpack(MID_D_DownloadTrfSet, true, unNumber, oData);
}

void ComMessageC::PackV_TrackingData(double dHz, double dV, double dSlopeDist, const GridPositionS& oPos)
{
    // The position is spread into three doubles behind the polar values, in the order of
    // GRID_POSITION but written out here and in the reading method.
    Pack(MID_V_TrackingData, dHz, dV, dSlopeDist, oPos.dEast, oPos.dNorth, oPos.dHeight);
}

void ComMessageC::UnpackV_TrackingData(double& dHz, double& dV, double& dSlopeDist, GridPositionS& oPos)
{
    Unpack(MID_V_TrackingData, true, dHz, dV, dSlopeDist, oPos.dEast, oPos.dNorth, oPos.dHeight);
}

void ComMessageC::PackV_CompUpdated(double dAlong, double dAcross)
{
    Pack(MID_V_CompUpdated, dAlong, dAcross);
}

void ComMessageC::UnpackV_CompUpdated(double& dAlong, double& dAcross)
{
    Unpack(MID_V_CompUpdated, true, dAlong, dAcross);
}

void ComMessageC::PackV_InstrumentMessage(uint8_t ucType, int32_t lNumber, const StringC& strText)
{
    // Type and number take 6 bytes; the text with its terminator must stay below the block.
    constexpr size_t nMAX_UNITS = (unPROT_DATA_BLOCK_MAX - 6 - 2) / 2 - 1;
    StringC strFitting = strText;
    while (Utf16Units(strFitting) > nMAX_UNITS)
    {
        // The copy is shortened from its end by one character at a time and measured again,
        // because a character may take one unit or two. The caller's text stays whole.
        strFitting = strFitting.Mid(0, strFitting.Length() - 1);
    }
    Pack(MID_V_InstrumentMessage, ucType, lNumber, strFitting);
}

void ComMessageC::UnpackV_InstrumentMessage(uint8_t& ucType, int32_t& lNumber, StringC& strText)
{
    Unpack(MID_V_InstrumentMessage, true, ucType, lNumber, strText);
}

void ComMessageC::PackV_SetupResults(const SetupDataS& o)
{
    PackSetupResults(MID_V_SetupResults, o);
}

void ComMessageC::UnpackV_SetupResults(SetupDataS& o)
{
    UnpackSetupResults(MID_V_SetupResults, o);
}

void ComMessageC::PackV_TiepointResults(const TiepointResultsS& o)
{
    PackRecord(MID_V_TiepointResults, o, TIEPOINT_RESULTS);
}

void ComMessageC::UnpackV_TiepointResults(TiepointResultsS& o)
{
    UnpackRecord(MID_V_TiepointResults, o, TIEPOINT_RESULTS);
}

void ComMessageC::PackE_InstrumentNotReady(uint8_t ucState)
{
    // The uint8_t parameter makes this a message of a single PT_Byte.
    Pack(MID_E_InstrumentNotReady, ucState);
}

void ComMessageC::UnpackE_InstrumentNotReady(uint8_t& ucState)
{
    Unpack(MID_E_InstrumentNotReady, true, ucState);
}

void ComMessageC::PackC_SetConfiguration(const StringC& strSetName)
{
    // The set name is passed unwrapped and so travels wide, as it does in PackC_DownloadCnfSet.
    Pack(MID_C_SetConfiguration, strSetName);
}

void ComMessageC::UnpackC_SetConfiguration(StringC& strSetName)
{
    Unpack(MID_C_SetConfiguration, true, strSetName);
}

void ComMessageC::PackC_StartTrackingAtPos(const GridPositionS& oPos)
{
    PackRecord(MID_C_StartTrackingAtPos, oPos, GRID_POSITION);
}

void ComMessageC::UnpackC_StartTrackingAtPos(GridPositionS& oPos)
{
    UnpackRecord(MID_C_StartTrackingAtPos, oPos, GRID_POSITION);
}

void ComMessageC::PackC_SearchManualInWin(const GridPositionS& oFirst, const GridPositionS& oSecond)
{
    // Two positions follow each other as six doubles. GRID_POSITION covers one position per
    // message, so the fields are listed by hand and must match UnpackC_SearchManualInWin.
    Pack(MID_C_SearchManualInWin, oFirst.dEast, oFirst.dNorth, oFirst.dHeight, oSecond.dEast, oSecond.dNorth,
         oSecond.dHeight);
}

void ComMessageC::UnpackC_SearchManualInWin(GridPositionS& oFirst, GridPositionS& oSecond)
{
    Unpack(MID_C_SearchManualInWin, true, oFirst.dEast, oFirst.dNorth, oFirst.dHeight, oSecond.dEast, oSecond.dNorth,
           oSecond.dHeight);
}

void ComMessageC::PackC_SetTimeAndDate(uint32_t ulTime)
{
    Pack(MID_C_SetTimeAndDate, ulTime);
}

void ComMessageC::UnpackC_SetTimeAndDate(uint32_t& ulTime)
{
    Unpack(MID_C_SetTimeAndDate, true, ulTime);
}

void ComMessageC::PackC_GetJobInfo(const StringC& strJobName)
{
    // Here the job name travels wide, whereas the job upload and download commands send it narrow.
    // Each reading method follows its own counterpart.
    Pack(MID_C_GetJobInfo, strJobName);
}

void ComMessageC::UnpackC_GetJobInfo(StringC& strJobName)
{
    Unpack(MID_C_GetJobInfo, true, strJobName);
}

void ComMessageC::PackC_UploadJob(const StringC& strJobName, uint16_t unFirst, uint16_t unSecond, const ByteBlockS& oData)
{
    // The name comes first, then both numbers, and the data block last. The name is narrow on both
    // sides.
    Pack(MID_C_UploadJob, NarrowS{strJobName}, unFirst, unSecond, oData);
}

void ComMessageC::UnpackC_UploadJob(StringC& strJobName, uint16_t& unFirst, uint16_t& unSecond, ByteBlockS& oData)
{
    Unpack(MID_C_UploadJob, true, NarrowOutS{strJobName}, unFirst, unSecond, oData);
}

void ComMessageC::PackC_DownloadJob(const StringC& strJobName, uint16_t unNumber)
{
    Pack(MID_C_DownloadJob, NarrowS{strJobName}, unNumber);
}

void ComMessageC::UnpackC_DownloadJob(StringC& strJobName, uint16_t& unNumber)
{
    Unpack(MID_C_DownloadJob, true, NarrowOutS{strJobName}, unNumber);
}

void ComMessageC::PackC_UploadCnfSet(uint16_t unFirst, uint16_t unSecond, const ByteBlockS& oData)
{
    Pack(MID_C_UploadCnfSet, unFirst, unSecond, oData);
}

void ComMessageC::UnpackC_UploadCnfSet(uint16_t& unFirst, uint16_t& unSecond, ByteBlockS& oData)
{
    // Passing false makes the first number come from the current read position instead of the
    // start of the data block. What was read from this message before therefore decides where this
    // call begins.
    Unpack(MID_C_UploadCnfSet, false, unFirst, unSecond, oData);
}

void ComMessageC::PackC_DownloadCnfSet(const StringC& strSetName, uint16_t unNumber)
{
    // Unlike the job commands, this one sends its name wide.
    Pack(MID_C_DownloadCnfSet, strSetName, unNumber);
}

void ComMessageC::UnpackC_DownloadCnfSet(StringC& strSetName, uint16_t& unNumber)
{
    Unpack(MID_C_DownloadCnfSet, true, strSetName, unNumber);
}

void ComMessageC::PackC_UploadTrfSet(uint16_t unFirst, uint16_t unSecond, const ByteBlockS& oData)
{
    Pack(MID_C_UploadTrfSet, unFirst, unSecond, oData);
}

void ComMessageC::UnpackC_UploadTrfSet(uint16_t& unFirst, uint16_t& unSecond, ByteBlockS& oData)
{
    // Continues from the read position, as the reader of the configuration set upload does.
    Unpack(MID_C_UploadTrfSet, false, unFirst, unSecond, oData);
}

void ComMessageC::PackC_DownloadTrfSet(uint16_t unNumber)
{
    Pack(MID_C_DownloadTrfSet, unNumber);
}

void ComMessageC::UnpackC_DownloadTrfSet(uint16_t& unNumber)
{
    // The single number is likewise fetched with the "next" call, so the read position matters
    // here too.
    Unpack(MID_C_DownloadTrfSet, false, unNumber);
}

void ComMessageC::PackD_CtrlMeasResults(const CtrlMeasResultsS& o)
{
    // This record has no lister: its fields are named here and again in UnpackD_CtrlMeasResults,
    // and an added or moved field has to be changed in both. The text and nCode stand between the
    // second and third double.
    Pack(MID_D_CtrlMeasResults, o.dFirstValue, o.dSecondValue, o.strText, o.nCode, o.dThirdValue, o.dFourthValue);
}

void ComMessageC::UnpackD_CtrlMeasResults(CtrlMeasResultsS& o)
{
    Unpack(MID_D_CtrlMeasResults, true, o.dFirstValue, o.dSecondValue, o.strText, o.nCode, o.dThirdValue,
           o.dFourthValue);
}

void ComMessageC::PackD_CtrlMeasOutOfTol(double dDeviation)
{
    Pack(MID_D_CtrlMeasOutOfTol, dDeviation);
}

void ComMessageC::UnpackD_CtrlMeasOutOfTol(double& dDeviation)
{
    Unpack(MID_D_CtrlMeasOutOfTol, true, dDeviation);
}

void ComMessageC::PackD_SlipfConfigResults(double dValue)
{
    Pack(MID_D_SlipfConfigResults, dValue);
}

void ComMessageC::UnpackD_SlipfConfigResults(double& dValue)
{
    // One double is read from the start of the block, the same layout as the out-of-tolerance
    // message; only the id tells the two apart.
    Unpack(MID_D_SlipfConfigResults, true, dValue);
}
} // namespace STW
