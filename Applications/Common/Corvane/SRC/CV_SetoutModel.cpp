/*
 * Keeps the values of a running set-out and derives from them the tolerance check, the stored
 * records and the bull's-eye guidance. Item values live in registered data objects; a request for
 * an item id passes along them in slot order until one answers true, so the data objects must be
 * registered before items are used. Guidance runs from the measured position and the defined point
 * to an orientation, and from there to the turns and distances still to go. Storing attaches an
 * accessor to an existing database record, copies item values into it and commits when the writing
 * function answers true. Missing values travel as invalid KRT::ValueC objects and are tested
 * before a plain number is taken out.
 */
#include "CV_SetoutModel.h"

#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/ReportDbError.h"
#include "ABL/ShowDtm.h"
#include "ABL/Sun.h"
#include "Common/ConfigSetArchiveC.h"
#include "CV_2ndDTMPointsAccessor.h"
#include "CV_2ndLinePointsAccessor.h"
#include "CV_ConfigI.h"
#include "CV_HeaderAccessor.h"
#include "CV_JobConfig.h"
#include "CV_JobSelectionInfo.h"
#include "CV_PointsAccessor.h"
#include "MAT/Angle.h"
#include "CV_ConfigContainer.h"
#include "CV_Crosssection.h"
#include "CV_ModelManager.h"
#include "CV_RoadModel.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SetoutValueItems.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_RoadConfigModel.h"
#include "KRT/Functions.h"
#include "GUI/FormatValue.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>
#include <cmath>
#include <numbers>

namespace CV
{
// The state behind SetoutModelC. It holds raw owning pointers and has no destructor of its own, so
// the model's destructor must release the cross-sections and data objects before deleting this
// struct.
struct SetoutModelDataC
{
    bool m_bUseDtm = false;
    // While this is false, Store2ndDtmResults writes nothing and still reports success.
    bool m_bUse2ndDtm = false;
    // Created with the struct and kept until the model goes; ResetData empties the collection but
    // does not replace it, so pointers given out by GetCrossSections stay good in between.
    CrossSectionsT* m_poCrossSectionCollection = new CrossSectionsT();
    std::uint16_t m_nDisplayDtmIndex = 0;
    OBS::SubjectC m_oSubject;
    // Filled from the front by AddSetoutData. The slot order is also the order in which an item
    // request is offered, so of two objects that answer to one id the earlier one wins.
    std::array<SetoutDataI*, SetoutModelC::MAX_SETOUT_DATA> m_apoSetoutData = {};
    // A full ResetData leaves this flag alone, as it does the displayed DTM index and the spatial
    // reference; whoever starts a new set-out has to set them.
    bool m_bOutsideDtmWarned = false;
    GMP::RefCountPtrC<GMP::SpatialReferenceC> m_spSpatialReference;
};

SetoutModelC::SetoutModelC() : m_poData(new SetoutModelDataC())
{
}

// Unused slots are null, which delete accepts. The struct goes last because the pointers to the
// other objects are read from it.
SetoutModelC::~SetoutModelC()
{
    for (SetoutDataI* poData : m_poData->m_apoSetoutData)
    {
        delete poData;
    }
    delete m_poData->m_poCrossSectionCollection;
    delete m_poData;
}

// Offers the request to each filled slot until one answers true; a false answer means that the
// object does not hold the item. The method is const, yet the setters can use it, because
// constness of the model does not reach through the pointers in the array. An id that no object
// takes is reported, and false is returned.
template <typename RequestT> bool SetoutModelC::Route(RequestT fnRequest) const
{
    for (SetoutDataI* poData : m_poData->m_apoSetoutData)
    {
        if (poData != nullptr && fnRequest(*poData))
        {
            return true;
        }
    }
    UTL_ASSERT_TEXT("false");
    return false;
}

// The routed getters share one pattern: a local starts at its default, the data object that knows
// the id fills it, and the local is returned. An unknown id therefore yields a default-constructed
// chainage after the report in Route.
KRT::ChainageC SetoutModelC::GetChainage(int nId) const
{
    KRT::ChainageC oValue;
    Route([&](const SetoutDataI& oData) { return oData.GetChainage(nId, oValue); });
    return oValue;
}

// The answer of Route is dropped here and in the other setters, so a value for an id that no data
// object takes is lost with a report and the caller is not told.
void SetoutModelC::SetChainage(int nId, const KRT::ChainageC& oValue)
{
    Route([&](SetoutDataI& oData) { return oData.SetChainage(nId, oValue); });
}

// For an id that nobody holds the result is a default KRT::ValueC, which counts as having no
// value, so callers test IsValid before using the number.
KRT::ValueC SetoutModelC::GetDouble(int nId) const
{
    KRT::ValueC oValue;
    Route([&](const SetoutDataI& oData) { return oData.GetDouble(nId, oValue); });
    return oValue;
}

void SetoutModelC::SetDouble(int nId, const KRT::ValueC& oValue)
{
    Route([&](SetoutDataI& oData) { return oData.SetDouble(nId, oValue); });
}

// An unknown id gives 0, which a caller cannot tell from a stored 0. FillPointRecord, for example,
// treats an element type of 0 as nothing to store.
long SetoutModelC::GetLong(int nId) const
{
    long lValue = 0;
    Route([&](const SetoutDataI& oData) { return oData.GetLong(nId, lValue); });
    return lValue;
}

void SetoutModelC::SetLong(int nId, long lValue)
{
    Route([&](SetoutDataI& oData) { return oData.SetLong(nId, lValue); });
}

// An unknown id reads as false, the same as a switch that is off.
bool SetoutModelC::GetBool(int nId) const
{
    bool bValue = false;
    Route([&](const SetoutDataI& oData) { return oData.GetBool(nId, bValue); });
    return bValue;
}

void SetoutModelC::SetBool(int nId, bool bValue)
{
    Route([&](SetoutDataI& oData) { return oData.SetBool(nId, bValue); });
}

StringC SetoutModelC::GetStr(int nId) const
{
    StringC strValue;
    Route([&](const SetoutDataI& oData) { return oData.GetStr(nId, strValue); });
    return strValue;
}

void SetoutModelC::SetStr(int nId, const StringC& strValue)
{
    Route([&](SetoutDataI& oData) { return oData.SetStr(nId, strValue); });
}

GMP::LineC SetoutModelC::GetLine(int nId) const
{
    GMP::LineC oValue;
    Route([&](const SetoutDataI& oData) { return oData.GetLine(nId, oValue); });
    return oValue;
}

void SetoutModelC::SetLine(int nId, const GMP::LineC& oValue)
{
    Route([&](SetoutDataI& oData) { return oData.SetLine(nId, oValue); });
}

GMP::Point3DC SetoutModelC::GetPoint(int nId) const
{
    GMP::Point3DC oValue;
    Route([&](const SetoutDataI& oData) { return oData.GetPoint(nId, oValue); });
    return oValue;
}

void SetoutModelC::SetPoint(int nId, const GMP::Point3DC& oValue)
{
    Route([&](SetoutDataI& oData) { return oData.SetPoint(nId, oValue); });
}

// The results are gathered in a local collection and returned by value; a changed collection has
// to be handed back through SetIntersectResults to take effect.
IntersectResultCollectionT SetoutModelC::GetIntersectResults(int nId) const
{
    IntersectResultCollectionT oValue;
    Route([&](const SetoutDataI& oData) { return oData.GetIntersectResults(nId, oValue); });
    return oValue;
}

void SetoutModelC::SetIntersectResults(int nId, const IntersectResultCollectionT& oValue)
{
    Route([&](SetoutDataI& oData) { return oData.SetIntersectResults(nId, oValue); });
}

// Searches like Route but without its report: an item that nobody holds simply gives false. The
// bull's-eye code relies on this and clears items without looking at the answer.
bool SetoutModelC::ResetItem(int nId)
{
    for (SetoutDataI* poData : m_poData->m_apoSetoutData)
    {
        if (poData != nullptr && poData->ResetItem(nId))
        {
            return true;
        }
    }
    return false;
}

// Puts the object in the first free slot and returns the slot's index. The model deletes it later,
// so the same object must not be added twice. With every slot taken the answer is -1 and the
// caller still owns the object. A null pointer leaves its slot free, so the next call gets the
// same index.
short SetoutModelC::AddSetoutData(SetoutDataI* poData)
{
    for (short nSlot = 0; nSlot < MAX_SETOUT_DATA; ++nSlot)
    {
        SetoutDataI*& poSlot = m_poData->m_apoSetoutData[static_cast<size_t>(nSlot)];
        if (poSlot == nullptr)
        {
            poSlot = poData;
            return nSlot;
        }
    }
    UTL_ASSERT_TEXT("false");
    return -1;
}

// Kind 0 resets the data objects together with the model's own cross-sections and DTM switches.
// Any other kind resets the first data object of that kind and leaves everything else as it is.
void SetoutModelC::ResetData(long lDataKind)
{
    for (SetoutDataI* poData : m_poData->m_apoSetoutData)
    {
        if (poData != nullptr && (lDataKind == 0 || poData->GetDataKind() == lDataKind))
        {
            poData->ResetAll();
            if (lDataKind != 0)
            {
                // The search ends with the first match, so a second object of the same kind would
                // keep its values.
                return;
            }
        }
    }
    // Reached with a kind other than 0 when no data object has it; the state shared by the whole
    // set-out must survive that.
    if (lDataKind != 0)
    {
        return;
    }
    m_poData->m_poCrossSectionCollection->Clear();
    m_poData->m_bUseDtm = false;
    m_poData->m_bUse2ndDtm = false;
    const KRT::ValueC oUndefined(GMP::GetUndefinedDouble());
    // These writes go through the normal routing and come after the ResetAll calls, so they have
    // the last word on the measured position whatever a data object takes as its reset value.
    for (const int nId : {MVI_ActEst, MVI_ActNor, MVI_ActHgt})
    {
        SetDouble(nId, oUndefined);
    }
    // Clearing the previous point too keeps OrientByWalking from deriving a walking direction from
    // a position taken before the reset.
    SetPoint(MVI_ActPnt, GMP::Point3DC());
    SetPoint(MVI_PrvPnt, GMP::Point3DC());
}

OBS::SubjectC& SetoutModelC::GetNotifier()
{
    return m_poData->m_oSubject;
}

// The model keeps ownership; the pointer must not be deleted or used after the model is gone.
CrossSectionsT* SetoutModelC::GetCrossSections()
{
    return m_poData->m_poCrossSectionCollection;
}

// Returns a null pointer, after a report, when no object wizard model is active. The answer of
// GetItem is not passed on, so a caller has to test the returned pointer.
GMP::RefCountPtrC<CrossSectionC> SetoutModelC::GetSelectedCrossSection() const
{
    GMP::RefCountPtrC<CrossSectionC> spCrossSection;
    const ObjectWizardModelC* poObjectWizardModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poObjectWizardModel == nullptr)
    {
        UTL_ASSERT_TEXT("poObjectWizardModel");
        UTL_ASSERT_TEXT("false");
        return spCrossSection;
    }
    const CrossSectionsT& oSections = *m_poData->m_poCrossSectionCollection;
    // With fewer than two sections the wizard's layer index is ignored: one section and a selected
    // layer 3 still ask for item 0. From two sections on, the selected layer is taken as the
    // index.
    const size_t nIndex =
        oSections.GetItemCount() < 2 ? 0 : static_cast<size_t>(poObjectWizardModel->GetSelectedLayerIndex());
    oSections.GetItem(nIndex, spCrossSection);
    return spCrossSection;
}

// Adds the string line as an extra node of the selected cross-section, at its horizontal offset
// and at a height built from the centre line.
void SetoutModelC::AddStringlineCrossSectionNode()
{
    const GMP::RefCountPtrC<CrossSectionC> spCrossSection = GetSelectedCrossSection();
    if (!spCrossSection || ConfigContainerC::Instance()->GetActiveObjectWizardModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const KRT::ValueC oOffset = GetDouble(MVI_DesHosStlCtl);
    const KRT::ValueC oCentreHeight = GetDouble(MVI_ActHgtCtl);
    const KRT::ValueC oHeight = GetDouble(MVI_DesVosStlCtl);
    // Both offsets and the centre height are needed to place the node. A missing one is an
    // ordinary state during set-out, so nothing is added and nothing is reported.
    if (!oOffset.IsValid() || !oCentreHeight.IsValid() || !oHeight.IsValid())
    {
        return;
    }
    // The vertical offset is relative to the centre line, so the two are added: a centre height of
    // 100.00 and an offset of -0.25 put the node at 99.75.
    spCrossSection->AddAdditionalNode(new CrossSectionNodeC(nullptr, oOffset, oCentreHeight + oHeight, 2));
}

bool SetoutModelC::GetUseDtm() const
{
    return m_poData->m_bUseDtm;
}

void SetoutModelC::SetUseDtm(bool bUse)
{
    m_poData->m_bUseDtm = bUse;
}

bool SetoutModelC::GetUse2ndDtm() const
{
    return m_poData->m_bUse2ndDtm;
}

void SetoutModelC::SetUse2ndDtm(bool bUse)
{
    m_poData->m_bUse2ndDtm = bUse;
}

std::uint16_t SetoutModelC::GetDisplayDtmIndex() const
{
    return m_poData->m_nDisplayDtmIndex;
}

void SetoutModelC::SetDisplayDtmIndex(short nIndex)
{
    m_poData->m_nDisplayDtmIndex = static_cast<std::uint16_t>(nIndex);
}

bool SetoutModelC::IsOutsideDtmWarned() const
{
    return m_poData->m_bOutsideDtmWarned;
}

void SetoutModelC::SetOutsideDtmWarned(bool bWarned)
{
    m_poData->m_bOutsideDtmWarned = bWarned;
}

// This switch is held by ABL and not in the model's data, so it is not tied to one model object
// and ResetData does not change it.
bool SetoutModelC::GetShowDtm() const
{
    return ABL::GetShowDtm();
}

void SetoutModelC::SetShowDtm(bool bShow)
{
    ABL::SetShowDtm(bShow);
}

// Needs the registered road model to be a RoadModelC. Without one the answer is 0 after a report,
// so 0 does not prove that the sensor gave that value.
int SetoutModelC::GetRoadModelSensorValue() const
{
    auto* poRoadModel = dynamic_cast<RoadModelC*>(ModelManagerC::Instance()->GetModel(MODEL_Road));
    if (poRoadModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return 0;
    }
    return poRoadModel->GetSensorValue();
}

GMP::RefCountPtrC<GMP::SpatialReferenceC> SetoutModelC::GetSpatialReference() const
{
    return m_poData->m_spSpatialReference;
}

// OrientBySun attaches this reference to the position before it asks for the sun's azimuth, so it
// has to be set before orientation by the sun is used.
void SetoutModelC::SetSpatialReference(const GMP::RefCountPtrC<GMP::SpatialReferenceC>& spReference)
{
    m_poData->m_spSpatialReference = spReference;
}

namespace
{
// The texts of the quality check (module 10040).
constexpr unsigned long P_CV_CHK_CHAIN_TOL_TOK = 107;
constexpr unsigned long P_CV_CHK_OFFSET_TOL_TOK = 121;
constexpr unsigned long P_CV_CHK_POSITION_LIMIT_TOK = 122;
constexpr unsigned long P_CV_CHK_HEIGHT_PLUS_TOL_TOK = 413;
constexpr unsigned long P_CV_CHK_HEIGHT_MINUS_TOL_TOK = 414;
constexpr unsigned long P_CV_TOLERANCE_QUESTION_TOK = 331;
constexpr long MSG_Tolerance = 6617;
// Store (2) or do not store (32).
constexpr long BTN_SET_StoreOrNot = GUI::MessageDialogC::BTN_Ok | GUI::MessageDialogC::BTN_No;

// Whether a value keeps within its limit: below it (+1), above it (-1) or by magnitude (0).
// Nothing to compare passes.
bool CompareValue(double dLimit, const KRT::ValueC& oValue, int nDirection)
{
    if (!oValue.IsValid() || GMP::IsUndefined(dLimit))
    {
        return true;
    }
    switch (nDirection)
    {
    // The limit carries its sign: against a lower limit of -0.05 a value of -0.07 is outside,
    // while -0.03 and -0.05 itself are within.
    case -1:
        return oValue.GetDbl() >= dLimit;
    case 1:
        return oValue.GetDbl() <= dLimit;
    // The signs of both sides are dropped, so a limit of 0.05 or of -0.05 lets through everything
    // from -0.05 to 0.05, the ends included.
    case 0:
        return std::fabs(oValue.GetDbl()) <= std::fabs(dLimit);
    default:
        UTL_ASSERT_TEXT("false");
        return false;
    }
}

// The value starts as undefined, which CompareValue lets pass. A limit that the configuration does
// not deliver is reported and then switches off its own check instead of blocking the point.
double ReadLimit(RoadConfigModelC& oConfig, long lItem, const char* pszReport)
{
    double dValue = GMP::UNDEFINED_DOUBLE;
    if (!oConfig.GetItemVal(lItem, dValue))
    {
        UTL_ASSERT_TEXT(pszReport);
    }
    return dValue;
}

// "<text>: <value>", the value left out when there is none.
void SetViolation(StringC& strText, unsigned long ulToken, const char* pszReport, const KRT::ValueC& oShown)
{
    if (!strText.LoadTxt(ODM::DbApplicationC::AT_Corvane, ulToken))
    {
        UTL_ASSERT_TEXT(pszReport);
    }
    // Added even when the text could not be loaded. ConfirmTolerance recognises a violation by a
    // text that is not empty, so the separator makes sure that the violation still counts.
    strText += StringC(L": ");
    if (oShown.IsValid())
    {
        strText += GUI::FormatValue(oShown.GetDbl(), GUI::VK_Distance);
    }
}

// Expands to two arguments, the item id and the text reported when it cannot be read, so a call
// using it shows one argument fewer than the function takes.
#define LIMIT(item) RoadConfigModelC::item, "poRoadCfgModel->GetItemVal(RoadConfigModelC::" #item ",dValue)"
// Also expands to two arguments: the token and the text reported when loading it does not succeed.
#define TOKEN(tok) tok, "strText1.LoadTxt( ODM::DbApplicationC::AT_Corvane, " #tok " )"

// Distances are compared against the limit on the ground and shown as on the ground.
void CheckDistance(const SetoutModelC& oModel, RoadConfigModelC& oConfig, int nItem, long lLimit,
                   const char* pszLimitReport, unsigned long ulToken, const char* pszTextReport, StringC& strText)
{
    const KRT::ValueC oValue = oModel.GetDouble(nItem);
    // The limit is brought to the scale of the stored distance, not the other way round; the
    // conversion back is applied just to the value shown. A limit without a value goes on as
    // undefined and passes.
    const KRT::ValueC oLimit = ScaleDistance(KRT::ValueC(ReadLimit(oConfig, lLimit, pszLimitReport)));
    if (!CompareValue(oLimit.IsValid() ? oLimit.GetDbl() : GMP::UNDEFINED_DOUBLE, oValue, 0))
    {
        SetViolation(strText, ulToken, pszTextReport, UnscaleDistance(oValue));
    }
}

// Heights are compared as the height of the point above the design, without a scale.
void CheckHeight(const SetoutModelC& oModel, RoadConfigModelC& oConfig, StringC& strText)
{
    // The item counts the other way round, so its sign is turned first: an item of 0.08 means a
    // point 0.08 below the design and becomes -0.08. That is within an upper limit of 0.05 but
    // outside a lower limit of -0.05, and the message shows -0.08.
    const KRT::ValueC oHeight = oModel.GetDouble(MVI_BulCutFil) * KRT::ValueC(-1.0);
    // The lower limit is looked at when the upper one holds, so one check gives at most one height
    // text, and the single string is not overwritten.
    if (!CompareValue(ReadLimit(oConfig, LIMIT(MI_dHeightLimitUp)), oHeight, 1))
    {
        SetViolation(strText, TOKEN(P_CV_CHK_HEIGHT_PLUS_TOL_TOK), oHeight);
    }
    else if (!CompareValue(ReadLimit(oConfig, LIMIT(MI_dHeightLimitDown)), oHeight, -1))
    {
        SetViolation(strText, TOKEN(P_CV_CHK_HEIGHT_MINUS_TOL_TOK), oHeight);
    }
}
} // namespace

// Answers true when the point must be kept out, which is the reverse of what the name suggests: a
// limit is broken and the surveyor did not choose to store. False means go on and store, either
// because no limit was broken or because the surveyor accepted it.
bool SetoutModelC::ConfirmTolerance()
{
    StringC strText1;
    StringC strText2;
    StringC strText3;
    // A false answer means that the check could not be carried out. It is reported, and the texts
    // alone then decide whether a question is asked.
    if (!CheckTolerance(strText1, strText2, strText3))
    {
        UTL_ASSERT_TEXT("CheckTolerance(strText1, strText2, strText3)");
    }
    if (strText1.IsEmpty() && strText2.IsEmpty() && strText3.IsEmpty())
    {
        return false;
    }
    GUI::MessageDialogC oBox;
    oBox.SetMessageId(1, MSG_Tolerance);
    oBox.SetText(StringC::InsertArguments(StringC(ODM::DbApplicationC::AT_Corvane, P_CV_TOLERANCE_QUESTION_TOK),
                                          {strText1, strText2, strText3}));
    oBox.SetButtons(BTN_SET_StoreOrNot);
    // Only the store key stores: declining, ESC or no answer keep the point out.
    return oBox.Run() != GUI::MessageDialogC::BTN_Ok;
}

// The answer says whether the check was carried out or is switched off, not whether the limits
// hold; broken limits appear as filled texts. The texts are not cleared here, so the caller has to
// pass empty ones.
bool SetoutModelC::CheckTolerance(StringC& strText1, StringC& strText2, StringC& strText3)
{
    RoadConfigModelC* poRoadCfgModel = ConfigContainerC::Instance()->GetActiveRoadConfigModel();
    if (poRoadCfgModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Starts as false, so a switch that the read leaves untouched means that no quality check is
    // made.
    bool bQualityCheck = false;
    if (!poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_bQualityCheck, bQualityCheck))
    {
        UTL_ASSERT_TEXT("poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_bQualityCheck,bQualityCheck)");
    }
    if (!bQualityCheck)
    {
        return true;
    }
    short nQualityCheck = 0;
    if (!poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nQualityCheckType, nQualityCheck))
    {
        UTL_ASSERT_TEXT("poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nQualityCheckType,nQualityCheck)");
    }
    RoadConfigModelC& oConfig = *poRoadCfgModel;
    // The three lambdas tie an item to its limit and its text, so the cases below merely choose
    // which checks run and which string each of them fills.
    const auto fnChainage = [&](StringC& strText) {
        CheckDistance(*this, oConfig, MVI_DelSta, LIMIT(MI_dChainageLimit), TOKEN(P_CV_CHK_CHAIN_TOL_TOK), strText);
    };
    const auto fnOffset = [&](StringC& strText) {
        CheckDistance(*this, oConfig, MVI_DelHosPntStk, LIMIT(MI_dOffsetLimit), TOKEN(P_CV_CHK_OFFSET_TOL_TOK), strText);
    };
    const auto fnPosition = [&](StringC& strText) {
        CheckDistance(*this, oConfig, MVI_ActDstPntDefPnt, LIMIT(MI_dPositionLimit),
                      TOKEN(P_CV_CHK_POSITION_LIMIT_TOK), strText);
    };
    switch (nQualityCheck)
    {
    case RoadConfigModelC::QUAL_ChOffHt:
        fnChainage(strText1);
        fnOffset(strText2);
        CheckHeight(*this, oConfig, strText3);
        return true;
    case RoadConfigModelC::QUAL_ChOff:
        fnChainage(strText1);
        fnOffset(strText2);
        return true;
    // The strings are filled from the first one without gaps, so the height text goes into the
    // second string here and into the third when chainage and offset come before it.
    case RoadConfigModelC::QUAL_PosHt:
        fnPosition(strText1);
        CheckHeight(*this, oConfig, strText2);
        return true;
    case RoadConfigModelC::QUAL_Pos:
        fnPosition(strText1);
        return true;
    case RoadConfigModelC::QUAL_Ht:
        CheckHeight(*this, oConfig, strText1);
        return true;
    // Answers like an unknown type, with no limit compared, but without the report made here for
    // those; ConfirmTolerance still reports the false answer.
    case 6:
        return false;
    default:
        UTL_ASSERT_TEXT("false");
        return false;
    }
}
#undef LIMIT
#undef TOKEN
} // namespace CV

namespace CV
{
namespace
{
constexpr int APPL_SETTINGS_ID = 26;
// LoadApplDefaults accepts exactly this number. It has to change with the stored values or their
// order, and after a change defaults saved earlier are no longer read.
constexpr int APPL_SETTINGS_VERSION = 1;
constexpr unsigned long P_CV_CUT_TOK = 360;
constexpr unsigned long P_CV_FILL_TOK = 361;
constexpr long METHOD_CheckDtm = 507;

using PointSetterT = void (DbPointsAccessorC::*)(double);
// Couples an item with the accessor setter that takes it as a plain double. Items of another type
// or in need of conversion, such as chainages or the tangent direction, do not fit a row and are
// written one by one in FillPointRecord.
struct PointFieldS
{
    int nItem;
    PointSetterT pfnSet;
};

// Rows of the shared point fields that copy one double item as it is.
constexpr PointFieldS CENTRELINE_HEIGHT_FIELDS[] = {{MVI_ActRatXslCtl, &DbPointsAccessorC::SetCentreLineGrade},
                                                    {MVI_ActHgtCtl, &DbPointsAccessorC::SetCLineHeight}};
constexpr PointFieldS OFFSET_FIELDS[] = {
    {MVI_DelSta, &DbPointsAccessorC::SetDeltaChainage},
    {MVI_ActVosPntCtl, &DbPointsAccessorC::SetHeightDiffCLine},
    {MVI_DelStaNeaHzTng, &DbPointsAccessorC::SetNearestTangPt},
    {MVI_DelStaNeaVtTng, &DbPointsAccessorC::SetNearestVtTangPt},
    {MVI_ActHosPntCtl, &DbPointsAccessorC::SetOffsetCLine},
    {MVI_DelVosPntStk, &DbPointsAccessorC::SetDeltaHeight},
    {MVI_DelHosPntStk, &DbPointsAccessorC::SetDeltaOffset},
    {MVI_DefVosPntStk, &DbPointsAccessorC::SetStakeHeightDiff},
    {MVI_DefHosPntStk, &DbPointsAccessorC::SetStakeOffset},
    {MVI_ActSqrVosPntCtl, &DbPointsAccessorC::SetSqrOffVertAlign},
    {MVI_ActVtlLenPntCtl, &DbPointsAccessorC::SetLenOnVertAlign},
    {MVI_ActHgtEndVtlPnt, &DbPointsAccessorC::SetActHgtEndVtlPnt},
    {MVI_DelHgtEndVtlPnt, &DbPointsAccessorC::SetDelHgtEndVtlPnt}};
// The defined items go to the design point setters, while the design items in the next table go to
// the setters of the current design. The names are easily mixed up when a row is added.
constexpr PointFieldS DEFINED_POINT_FIELDS[] = {{MVI_DefEst, &DbPointsAccessorC::SetDesignPtEasting},
                                                {MVI_DefNor, &DbPointsAccessorC::SetDesPtNorthing},
                                                {MVI_DefHgt, &DbPointsAccessorC::SetDesPtOrtHeight}};
constexpr PointFieldS DESIGN_POINT_FIELDS[] = {{MVI_DesEst, &DbPointsAccessorC::SetCurrDesEast},
                                               {MVI_DesNor, &DbPointsAccessorC::SetCurrDesNorth},
                                               {MVI_DesHgt, &DbPointsAccessorC::SetCurrDesHeight},
                                               {MVI_ActDirPntDefPnt, &DbPointsAccessorC::SetDirToPoint},
                                               {MVI_ActDstPntDefPnt, &DbPointsAccessorC::SetDistToPoint}};

bool IsMethodOf(long lMethodId, std::initializer_list<long> oMethods)
{
    return std::find(oMethods.begin(), oMethods.end(), lMethodId) != oMethods.end();
}

// Gives a length from two components, or no value as soon as one of them has none. This keeps half
// a difference from being stored as if it were the whole distance.
KRT::ValueC Hypot(const KRT::ValueC& oA, const KRT::ValueC& oB)
{
    return oA.IsValid() && oB.IsValid() ? KRT::ValueC(std::hypot(oA.GetDbl(), oB.GetDbl())) : KRT::ValueC();
}

// Writes in a transaction of its own, committed only when fnWrite answers true; a
// database error is reported to the user. Nothing is committed on a false answer, which
// only a record refused inside fnWrite gives: its own box has told the surveyor already.
bool StoreInTransaction(const SetoutModelC& oModel, const std::function<bool()>& fnWrite)
{
    // Calls can nest: StorePointRecords runs the second DTM and second line stores, each with a
    // transaction of its own, inside its own one. A database error in an inner store is caught and
    // reported there and comes out as false, so the outer store does not commit either. Exceptions
    // other than ODM::DbErrorC pass through to the caller.
    try
    {
        ABL::DbTransactionC oTransaction(1, 0);
        if (!fnWrite())
        {
            return false;
        }
        oTransaction.Commit();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        // A job that cannot be written (full, or held by another host) is the surveyor's to know.
        ABL::ReportDbError(oModel, oError, true);
        return false;
    }
}
} // namespace

int SetoutModelC::GetApplSettingsId() const
{
    return APPL_SETTINGS_ID;
}

int SetoutModelC::GetApplSettingsVersion() const
{
    return APPL_SETTINGS_VERSION;
}

// Brings back the three offset switches saved by SaveApplDefaults. It answers false and leaves the
// items alone while a check set-out is active, when the archive cannot be read, or when its
// version differs.
bool SetoutModelC::LoadApplDefaults()
{
    if (ConfigContainerC::Instance()->IsCheckSetoutActive())
    {
        return false;
    }
    ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, static_cast<unsigned long>(GetApplSettingsId()));
    unsigned long ulVersion = 0;
    bool abValues[3] = {};
    // The chain stops at the first step that does not succeed, and the values go to locals first,
    // so an archive cut short after one value changes none of the three items. The reads must keep
    // the order in which SaveApplDefaults writes.
    const bool bRead = oArchive.IsOpen() && oArchive.GetVersionNumber(&ulVersion) &&
                       ulVersion == static_cast<unsigned long>(GetApplSettingsVersion()) &&
                       oArchive.ReadBool(abValues[0]) && oArchive.ReadBool(abValues[1]) && oArchive.ReadBool(abValues[2]);
    // Closed before the result is judged, so both ways out leave the archive closed.
    oArchive.Close();
    if (!bRead)
    {
        return false;
    }
    SetBool(MVI_ApplyDefOff, abValues[0]);
    SetBool(MVI_ApplyDefOffAng, abValues[1]);
    SetBool(MVI_ApplyDefOff2ndLine, abValues[2]);
    return true;
}

bool SetoutModelC::SaveApplDefaults()
{
    if (ConfigContainerC::Instance()->IsCheckSetoutActive())
    {
        return false;
    }
    ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, static_cast<unsigned long>(GetApplSettingsId()),
                               ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(static_cast<unsigned long>(GetApplSettingsVersion()));
    // The values are written one after another without a name, so their position is their only
    // identity. A new one has to be placed alike here and in LoadApplDefaults, with a new version
    // number.
    for (const int nItem : {MVI_ApplyDefOff, MVI_ApplyDefOffAng, MVI_ApplyDefOff2ndLine})
    {
        oArchive.WriteBool(GetBool(nItem));
    }
    // The result is taken before closing and is what the caller gets.
    const bool bStored = oArchive.Store();
    oArchive.Close();
    return bStored;
}

// Copies the shared items into a point record. The accessor must already be attached to its
// record, as StorePointRecords does before calling. The answer is true in every case, so a refusal
// to store has to come from another step.
bool SetoutModelC::FillPointRecord(DbPointsAccessorC& oAccessor)
{
    // Taking the table as const auto& keeps its array type, so one lambda can run over tables of
    // different lengths.
    const auto fnFields = [&](const auto& aoFields) {
        for (const PointFieldS& oField : aoFields)
        {
            SetIfValid(oAccessor, oField.pfnSet, GetDouble(oField.nItem));
        }
    };
    fnFields(CENTRELINE_HEIGHT_FIELDS);
    // Lines and the markers of no element or a gap have no radius worth keeping.
    const long lType = GetLong(MVI_ActTypCtl);
    if (lType != 0 && lType != KRT::SEG_None && lType != KRT::SEG_Gap)
    {
        // The low byte is what gets stored, so a type of 257 would be written as 1.
        oAccessor.SetCLineType(static_cast<short>(lType & 0xFF));
        if (lType != 1 && lType != 11)
        {
            SetIfValid(oAccessor, &DbPointsAccessorC::SetCLineRadius, GetDouble(MVI_ActRadCtl));
        }
    }
    // Directions go into the record as bearings, so the tangent is converted first and cannot be a
    // row of a field table.
    SetIfValid(oAccessor, &DbPointsAccessorC::SetCLineTangent, ToBearing(GetDouble(MVI_ActTngCtl)));
    SetIfValid(oAccessor, &DbPointsAccessorC::SetChainageInc, GetDouble(MVI_DefStaInc));
    // Chainages come as KRT::ChainageC and not as KRT::ValueC, so they are tested and written here
    // instead of through the tables.
    for (const auto& [nItem, pfnSet] : {std::pair{MVI_ActSta, &DbPointsAccessorC::SetCurrentChainage},
                                        std::pair{MVI_DefSta, &DbPointsAccessorC::SetDefinedChainage}})
    {
        const KRT::ChainageC oChainage = GetChainage(nItem);
        if (oChainage.IsValid())
        {
            (oAccessor.*pfnSet)(oChainage.GetDbl());
        }
    }
    fnFields(OFFSET_FIELDS);
    oAccessor.SetRoadScaleFactor(GetScaleFactor().GetDbl());
    // Differences are actual minus defined, so a point staked too far east gives a positive value.
    // With 3 east, 4 north and 12 in height, the plan difference is 5 and the spatial one 13. An
    // invalid height difference leaves the plan difference usable but gives no spatial one.
    const KRT::ValueC oEast = GetDouble(MVI_ActEst) - GetDouble(MVI_DefEst);
    const KRT::ValueC oNorth = GetDouble(MVI_ActNor) - GetDouble(MVI_DefNor);
    const KRT::ValueC oHeight = GetDouble(MVI_ActHgt) - GetDouble(MVI_DefHgt);
    const KRT::ValueC oPlan = Hypot(oEast, oNorth);
    const KRT::ValueC oSpace = Hypot(oHeight, oPlan);
    const KRT::ValueC oCutFill = GetDouble(MVI_BulCutFil);
    if (oCutFill.IsValid())
    {
        // Exactly 0.0 counts as fill; -0.02 would be stored as cut. The stored word is the loaded
        // text, not a code.
        const StringC strText(ODM::DbApplicationC::AT_Corvane, oCutFill.GetDbl() >= 0.0 ? P_CV_FILL_TOK : P_CV_CUT_TOK);
        oAccessor.SetCutFill(strText.ToUtf8().c_str());
    }
    fnFields(DEFINED_POINT_FIELDS);
    // The same height difference fills two fields, this one and the height difference field below,
    // so both have to follow a change of the calculation.
    SetIfValid(oAccessor, &DbPointsAccessorC::SetStakeDiff1D, oHeight);
    SetIfValid(oAccessor, &DbPointsAccessorC::SetStakeDiff2D, oPlan);
    SetIfValid(oAccessor, &DbPointsAccessorC::SetStakeDiff3D, oSpace);
    SetIfValid(oAccessor, &DbPointsAccessorC::SetStakeDiffEast, oEast);
    SetIfValid(oAccessor, &DbPointsAccessorC::SetStakeDiffNorth, oNorth);
    SetIfValid(oAccessor, &DbPointsAccessorC::SetStakeDiffHeight, oHeight);
    fnFields(DESIGN_POINT_FIELDS);
    FillMethodFields(oAccessor);
    return true;
}

// Adds the fields that depend on the active set-out method. A method in neither list adds nothing.
void SetoutModelC::FillMethodFields(DbPointsAccessorC& oAccessor)
{
    const long lMethodId = ConfigContainerC::Instance()->GetActiveSetoutMethodId();
    // The slope and cross-slope methods measure along the slope.
    if (IsMethodOf(lMethodId, {2, 3, 4, 8, 502, 503, 504, 509}))
    {
        SetIfValid(oAccessor, &DbPointsAccessorC::SetSquSlopeDist, GetDouble(MVI_ActSquSlopeDist));
    }
    // Methods 4 and 504 stand in both lists and get the slope distance as well as the offset
    // direction, which is why the block above does not return.
    if (!IsMethodOf(lMethodId, {1, 4, 7, 501, 504, 508}))
    {
        return;
    }
    if (ConfigContainerC::Instance()->GetActiveRoadConfigModel() == nullptr)
    {
        UTL_ASSERT_TEXT("poRoadConfigModel");
        return;
    }
    // The angle counts only together with a defined offset: with the angle switched on but the
    // offset switched off, the direction is stored as 0 and both angles are left out.
    const bool bSkewed = GetBool(MVI_ApplyDefOff) && GetBool(MVI_ApplyDefOffAng);
    oAccessor.SetOffDirMethod(bSkewed ? 1 : 0);
    if (bSkewed)
    {
        SetIfValid(oAccessor, &DbPointsAccessorC::SetDefAngleToAlgn, GetDouble(MVI_DefOffAngToCtl));
        SetIfValid(oAccessor, &DbPointsAccessorC::SetActAngleToAlgn, GetDouble(MVI_ActOffAngToCtl));
    }
}

// Writes the names of the jobs in use into the header record, to which the accessor must already
// be attached. DTM and data jobs come from the job selection, the others from the configurations.
bool SetoutModelC::FillHeaderRecord(DbHeaderAccessorC& oAccessor)
{
    const JobSelectionInfoC* poJobs = JobSelectionInfoC::Instance();
    if (poJobs->GetUseDTMJob())
    {
        SetIfNotEmpty<DbHeaderAccessorBaseC>(oAccessor, &DbHeaderAccessorBaseC::SetDTM_JobName, poJobs->GetDTMJobInfo().GetName());
    }
    // The DTM check has a DTM and no layer to name, so its name goes into the layer field instead.
    const bool bDtmCheck = ConfigContainerC::Instance()->GetActiveSetoutMethodId() == METHOD_CheckDtm;
    SetIfNotEmpty<DbHeaderAccessorC>(oAccessor, &DbHeaderAccessorC::SetLayerName, GetStr(bDtmCheck ? MVI_NamDtm : MVI_NamLay));
    if (poJobs->GetUseDataJob())
    {
        SetIfNotEmpty<DbHeaderAccessorBaseC>(oAccessor, &DbHeaderAccessorBaseC::SetCtrlJobName, poJobs->GetDataJobInfo().GetName());
    }
    const ConfigContainerC* poContainer = ConfigContainerC::Instance();
    // Each configuration with a job fills the field of its application type. Two configurations of
    // the same type write to the same field, the later one after the earlier.
    for (unsigned short unIndex = 0; unIndex < poContainer->GetConfigCount(); ++unIndex)
    {
        ConfigI* poConfig = poContainer->GetConfig(unIndex);
        JobConfigI* poJobConfig = poConfig == nullptr ? nullptr : poConfig->GetJobConfig();
        // A configuration without a job has no name to store and is passed over without a report.
        if (poJobConfig == nullptr)
        {
            continue;
        }
        const StringC& strName = poJobConfig->GetJobInfo().GetName();
        switch (poConfig->GetApplType())
        {
        case ODM::DbApplicationC::AT_Corvane:
            SetIfNotEmpty<DbHeaderAccessorBaseC>(oAccessor, &DbHeaderAccessorBaseC::SetRoadJobName, strName);
            break;
        case 10130:
            SetIfNotEmpty<DbHeaderAccessorBaseC>(oAccessor, &DbHeaderAccessorBaseC::SetTunnelJobName, strName);
            break;
        case 12050:
            SetIfNotEmpty<DbHeaderAccessorBaseC>(oAccessor, &DbHeaderAccessorBaseC::SetRailJobName, strName);
            break;
        default:
            // An application type without a field of its own is reported, and the loop goes on, so
            // the remaining job names still reach the header.
            UTL_ASSERT_TEXT("false");
            break;
        }
    }
    SetMethodName(oAccessor);
    return true;
}

bool SetoutModelC::Store2ndDtmResults(const ODM::DbObjectC& oPoint)
{
    // Not using a second DTM counts as success, since StorePointRecords and StoreOwnPointRecord
    // commit only when this answers true. The switch is tested before the point, so a null point
    // is refused only while the second DTM is in use.
    if (!GetUse2ndDtm())
    {
        return true;
    }
    if (oPoint.IsNull())
    {
        return false;
    }
    return StoreInTransaction(*this, [&]() {
        // The accessor is opened on the database of the point and attached to that same point, so
        // the second DTM values join the existing record.
        Db2ndDTMPointsAccessorC oAccessor(oPoint.GetDatabase());
        oAccessor.Attach(oPoint);
        SetIfValid(oAccessor, &Db2ndDTMPointsAccessorC::Set2nd_DTM_Height, GetDouble(MVI_ActHgt2ndDtm));
        SetIfValid(oAccessor, &Db2ndDTMPointsAccessorC::Set2nd_DTM_H_Diff, GetDouble(MVI_ActVosPnt2ndDtm));
        SetIfNotEmpty(oAccessor, &Db2ndDTMPointsAccessorC::Set2nd_DTM_Name, GetStr(MVI_Nam2ndDtm));
        SetIfValid(oAccessor, &Db2ndDTMPointsAccessorC::Set2nd_DTM_FlDir, ToBearing(GetDouble(MVI_ActDirFlw2ndDtm)));
        SetIfValid(oAccessor, &Db2ndDTMPointsAccessorC::Set2nd_DTM_FlRat, GetDouble(MVI_ActRatFlw2ndDtm));
        return true;
    });
}

// Unlike the second DTM store, this has no switch of its own; StorePointRecords decides through
// bSecondLine whether it runs.
bool SetoutModelC::Store2ndLineResults(const ODM::DbObjectC& oPoint)
{
    if (oPoint.IsNull())
    {
        return false;
    }
    return StoreInTransaction(*this, [&]() {
        Db2ndLinePointsAccessorC oAccessor(oPoint.GetDatabase());
        oAccessor.Attach(oPoint);
        SetIfNotEmpty(oAccessor, &Db2ndLinePointsAccessorC::Set2nd_Lin_Name, GetStr(MVI_Nam2ndLin));
        const KRT::ChainageC oChainage = GetChainage(MVI_ActSta2ndLin);
        if (oChainage.IsValid())
        {
            oAccessor.Set2nd_Lin_Act_Ch(oChainage.GetDbl());
        }
        SetIfValid(oAccessor, &Db2ndLinePointsAccessorC::Set2nd_Lin_Act_Hos, GetDouble(MVI_ActHos2ndLin));
        SetIfValid(oAccessor, &Db2ndLinePointsAccessorC::Set2nd_Lin_Act_Vos, GetDouble(MVI_ActVos2ndLin));
        SetIfValid(oAccessor, &Db2ndLinePointsAccessorC::Set2nd_Lin_Def_Hos, GetDouble(MVI_DefHos2ndLin));
        SetIfValid(oAccessor, &Db2ndLinePointsAccessorC::Set2nd_Lin_Def_Vos, GetDouble(MVI_DefVos2ndLin));
        return true;
    });
}

// Hands an invalid direction through unchanged, so that no number is taken out of an empty value
// and the result stays recognisable as missing.
KRT::ValueC SetoutModelC::ToBearing(const KRT::ValueC& oDirection)
{
    return oDirection.IsValid() ? KRT::ValueC(MAT::ConvertAzimuthDirection(oDirection.GetDbl())) : oDirection;
}

// Stores a complete point: the method's own fields, the shared ones, then the second DTM and, if
// asked for, the second line. A null point is refused before a transaction is opened.
bool SetoutModelC::StorePointRecords(const ODM::DbObjectC& oPoint, DbPointsAccessorC& oAccessor,
                                     const std::function<void()>& fnOwnFields, bool bSecondLine)
{
    if (oPoint.IsNull())
    {
        return false;
    }
    return StoreInTransaction(*this, [&]() {
        // The accessor has to be attached before fnOwnFields writes through it. The shared fields
        // follow, so where both write the same field, the value from FillPointRecord stays.
        oAccessor.Attach(oPoint);
        fnOwnFields();
        // The steps run from left to right and stop at the first false, which keeps the outer
        // transaction from being committed. Without a second line the last step counts as done.
        return FillPointRecord(oAccessor) && Store2ndDtmResults(oPoint) && (!bSecondLine || Store2ndLineResults(oPoint));
    });
}

// For records that do not carry the shared point fields: just the method's own fields and, when in
// use, the second DTM values are written.
bool SetoutModelC::StoreOwnPointRecord(const ODM::DbObjectC& oPoint, DbPointsAccessorC& oAccessor,
                                       const std::function<void()>& fnOwnFields)
{
    if (oPoint.IsNull())
    {
        return false;
    }
    return StoreInTransaction(*this, [&]() {
        oAccessor.Attach(oPoint);
        fnOwnFields();
        return Store2ndDtmResults(oPoint);
    });
}

// Works like StorePointRecords but on the job's record: own fields first, then the job names.
// Without a job record nothing is written and the answer is false.
bool SetoutModelC::StoreHeaderRecord(DbHeaderAccessorC& oAccessor, const std::function<void()>& fnOwnFields)
{
    const ODM::DbObjectC oRecord = GetJobRecord();
    if (oRecord.IsNull())
    {
        return false;
    }
    return StoreInTransaction(*this, [&]() {
        oAccessor.Attach(oRecord);
        fnOwnFields();
        return FillHeaderRecord(oAccessor);
    });
}
} // namespace CV

namespace CV
{
namespace
{
constexpr double PI = std::numbers::pi;
// The position's way to the defined point is steered only while moving faster than this
// (metres a second) and farther from it than ARROW_MIN_DISTANCE.
constexpr double ARROW_MIN_SPEED = 0.1;
constexpr double ARROW_MIN_DISTANCE = 0.5;
// The bull's-eye items a position without plan coordinates leaves undefined, in order.
constexpr int BULLSEYE_RESET_ITEMS[] = {MVI_BulDirOri, MVI_BulMovLng, MVI_BulMovTrv, MVI_ActDstPntDefPnt,
                                        MVI_ActDirPntDefPnt, MVI_BulDirRel, MVI_BulDirTrn, MVI_BulDstHz,
                                        MVI_BulDirPnt, MVI_BulDstLng, MVI_BulDstTrv};

// Plan distance and bearing (clockwise from grid north) from one point to another; the
// bearing is invalid unless the distance is greater than 0.
void InverseBearing(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo, KRT::ValueC& oDistance, KRT::ValueC& oBearing)
{
    // The distance is set in any case, so two points on the same spot give distance 0 and no
    // bearing. The distance that ComputeInverse also returns is not used.
    oDistance = KRT::ComputeDistance2D(oFrom, oTo);
    KRT::ValueC oIgnored;
    KRT::ValueC oDirection;
    // Cleared first, so that a bearing left in the caller's variable by an earlier call cannot
    // pass for the new one.
    oBearing = KRT::ValueC();
    if (oDistance > KRT::ValueC(0.0) && KRT::ComputeInverse(oFrom, oTo, oIgnored, oDirection))
    {
        oBearing = MAT::ConvertAzimuthDirection(oDirection.GetDbl());
    }
}

// Turns missing values into undefined coordinates, the form that the plan check in
// ComputeBullseyeValues looks for. A point can therefore be built without a height when just its
// plan position matters.
GMP::Point3DC PointOf(const KRT::ValueC& oEast, const KRT::ValueC& oNorth, const KRT::ValueC& oHeight)
{
    const auto fnCoordinate = [](const KRT::ValueC& oValue) {
        return oValue.IsValid() ? oValue.GetDbl() : GMP::GetUndefinedDouble();
    };
    return GMP::Point3DC(fnCoordinate(oEast), fnCoordinate(oNorth), fnCoordinate(oHeight));
}

// Into -pi to pi by one turn at most.
KRT::ValueC HalfTurn(const KRT::ValueC& oAngle)
{
    if (!oAngle.IsValid())
    {
        return oAngle;
    }
    // One turn is enough for the difference of two bearings that both lie between 0 and a full
    // turn. A bearing of 0.2 less an orientation of 6.0 gives -5.8, which becomes about 0.48;
    // exactly half a turn stays as it is, with either sign.
    double dAngle = oAngle.GetDbl();
    if (dAngle < -PI)
    {
        dAngle += 2.0 * PI;
    }
    else if (dAngle > PI)
    {
        dAngle -= 2.0 * PI;
    }
    return dAngle;
}
} // namespace

// Computes the guidance from the current position to the defined point. The orientation is set
// first, then distance and bearing, then the turn relative to the orientation, and from the turn
// the parts along and across. Station orientations take the last steps from ComputeStationBullseye
// instead.
void SetoutModelC::ComputeBullseyeValues()
{
    const GMP::Point3DC oPosition = GetPoint(MVI_ActPnt);
    const GMP::Point3DC oDefined = PointOf(GetDouble(MVI_DefEst), GetDouble(MVI_DefNor), GetDouble(MVI_DefHgt));
    // Easting and northing decide; a missing height does not stop the guidance, which is worked
    // out in plan. Without them the items are cleared, so that the display does not keep guiding
    // to an old place.
    if (oPosition.IsEmpty() || GMP::IsUndefined(oDefined.GetX()) || GMP::IsUndefined(oDefined.GetY()) ||
        GMP::IsUndefined(oPosition.GetX()) || GMP::IsUndefined(oPosition.GetY()))
    {
        for (const int nItem : BULLSEYE_RESET_ITEMS)
        {
            ResetItem(nItem);
        }
        return;
    }
    auto* poRoadModel = dynamic_cast<RoadModelC*>(ModelManagerC::Instance()->GetModel(MODEL_Road));
    const RoadConfigModelC* poRoadConfigModel = ConfigContainerC::Instance()->GetActiveRoadConfigModel();
    if (poRoadModel == nullptr || poRoadConfigModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Each kind of sensor has its own orientation setting, so the same configuration can orient
    // differently after a change of sensor.
    const bool bGnss = QuerySystemState(1);
    short nOrientation = RoadConfigModelC::ORIENTATE_North;
    if (!poRoadConfigModel->GetItemVal(bGnss ? RoadConfigModelC::MI_nGPSOrientateType : RoadConfigModelC::MI_nTPSOrientateType,
                                       nOrientation))
    {
        UTL_ASSERT_TEXT(bGnss ? "poRoadConfigModel->GetItemVal(RoadConfigModelC::MI_nGPSOrientateType,nOrientation)"
                              : "poRoadConfigModel->GetItemVal(RoadConfigModelC::MI_nTPSOrientateType,nOrientation)");
    }
    // Must run before the orientation item is read below. For the alignment it also sets the two
    // movement items, which the rest of this method then leaves alone.
    ComputeOrientation(nOrientation, *poRoadModel, *poRoadConfigModel, oPosition, oDefined);
    KRT::ValueC oDistance;
    KRT::ValueC oBearing;
    InverseBearing(oPosition, oDefined, oDistance, oBearing);
    SetDouble(MVI_ActDstPntDefPnt, oDistance);
    SetDouble(MVI_ActDirPntDefPnt, oBearing);
    // Read back from the item because walking may leave it untouched: while the surveyor stands
    // still, the orientation of an earlier call goes on being used.
    const KRT::ValueC oOrientation = GetDouble(MVI_BulDirOri);
    if (oOrientation.IsValid())
    {
        SetDouble(MVI_BulDirRel, oBearing - oOrientation);
    }
    else
    {
        ResetItem(MVI_BulDirRel);
    }
    // Seen from the station, the ways along and across refer to the line of sight and not to the
    // position, so the values worked out below do not apply.
    if (nOrientation == RoadConfigModelC::ORIENTATE_FromStation || nOrientation == RoadConfigModelC::ORIENTATE_ToStation)
    {
        ComputeStationBullseye(nOrientation == RoadConfigModelC::ORIENTATE_ToStation, *poRoadModel, oPosition, oDefined);
        return;
    }
    SetDouble(MVI_BulDstHz, oDistance);
    SetDouble(MVI_BulDirPnt, oBearing);
    const KRT::ValueC oTurn = HalfTurn(GetDouble(MVI_BulDirRel));
    if (oTurn.IsValid())
    {
        SetDouble(MVI_BulDirTrn, oTurn);
    }
    else
    {
        ResetItem(MVI_BulDirTrn);
    }
    const bool bAlignment = nOrientation == RoadConfigModelC::ORIENTATE_Alignment;
    if (!oTurn.IsValid() || !oDistance.IsValid())
    {
        for (const int nItem : {MVI_BulDstLng, MVI_BulDstTrv, MVI_BulMovLng, MVI_BulMovTrv})
        {
            // With alignment orientation the movement items were filled by OrientByAlignment from
            // chainage and offset and need no turn, so they must survive here.
            if (!bAlignment || nItem == MVI_BulDstLng || nItem == MVI_BulDstTrv)
            {
                ResetItem(nItem);
            }
        }
        return;
    }
    // Splits the way into a part along the orientation and one to its right. Facing north, a
    // defined point 3 east and 4 north of the position is 5 away and gives 4 along and 3 across;
    // the movement items below then become -4 and -3.
    const KRT::ValueC oAlong = oDistance * KRT::ValueC(std::cos(oTurn.GetDbl()));
    const KRT::ValueC oAcross = oDistance * KRT::ValueC(std::sin(oTurn.GetDbl()));
    SetDouble(MVI_BulDstLng, oAlong);
    SetDouble(MVI_BulDstTrv, oAcross);
    if (bAlignment)
    {
        return;
    }
    // Facing north the surveyor reads the way still to go the other way round.
    const bool bNorth = nOrientation == RoadConfigModelC::ORIENTATE_North;
    SetDouble(MVI_BulMovLng, bNorth ? -oAlong : oAlong);
    SetDouble(MVI_BulMovTrv, bNorth ? -oAcross : oAcross);
}

// Sets the direction the surveyor is taken to face. Most choices write or clear the orientation
// item; walking may leave it as it was, and an unknown choice does not touch it.
void SetoutModelC::ComputeOrientation(short nOrientation, RoadModelC& oRoadModel, const RoadConfigModelC& oRoadConfigModel,
                                      const GMP::Point3DC& oPosition, const GMP::Point3DC& oDefined)
{
    KRT::ValueC oDistance;
    KRT::ValueC oBearing;
    // Two points on the same spot have no bearing; the item is then cleared, so the turn and the
    // values built on it are cleared too.
    const auto fnOrientTo = [&](const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo) {
        InverseBearing(oFrom, oTo, oDistance, oBearing);
        if (oBearing.IsValid())
        {
            SetDouble(MVI_BulDirOri, oBearing);
        }
        else
        {
            ResetItem(MVI_BulDirOri);
        }
    };
    switch (nOrientation)
    {
    case RoadConfigModelC::ORIENTATE_North: SetDouble(MVI_BulDirOri, 0.0); break;
    case RoadConfigModelC::ORIENTATE_Sun: OrientBySun(oPosition); break;
    case RoadConfigModelC::ORIENTATE_LastPoint:
    case RoadConfigModelC::ORIENTATE_KnownPoint:
    {
        // Both choices aim at the coordinates in the orientation items and differ here just in the
        // configured name. The coordinates must have been put there before; this method does not
        // look up a point by that name.
        const bool bLast = nOrientation == RoadConfigModelC::ORIENTATE_LastPoint;
        StringC strName;
        oRoadConfigModel.GetItemVal(bLast ? RoadConfigModelC::MI_strLastPoint : RoadConfigModelC::MI_strKnowPoint, strName);
        SetStr(MVI_BulNamOri, strName);
        fnOrientTo(oPosition, PointOf(GetDouble(MVI_OriEst), GetDouble(MVI_OriNor), KRT::ValueC()));
        break;
    }
    case RoadConfigModelC::ORIENTATE_Arrow: OrientByWalking(oPosition, oDefined); break;
    case RoadConfigModelC::ORIENTATE_FromStation:
    case RoadConfigModelC::ORIENTATE_ToStation:
    {
        // The two station choices use the same line in opposite directions, so their orientations
        // lie half a turn apart.
        GMP::Point3DC oStation;
        oRoadModel.GetStationPoint(oStation);
        if (nOrientation == RoadConfigModelC::ORIENTATE_FromStation)
        {
            fnOrientTo(oStation, oDefined);
        }
        else
        {
            fnOrientTo(oDefined, oStation);
        }
        break;
    }
    case RoadConfigModelC::ORIENTATE_Alignment: OrientByAlignment(); break;
    default: break;
    }
}

void SetoutModelC::OrientBySun(const GMP::Point3DC& oPosition)
{
    // The reference is attached to a copy, since the position itself is passed as const.
    GMP::Point3DC oCoordinate(oPosition.GetX(), oPosition.GetY(), oPosition.GetZ());
    oCoordinate.SetSpatialReference(GetSpatialReference());
    double dAzimuth = 0.0;
    // Without latitude and longitude there is no sun to orient by.
    if (!MAT::GetSunAzimuth(oCoordinate, dAzimuth))
    {
        ResetItem(MVI_BulDirOri);
        return;
    }
    SetDouble(MVI_BulDirOri, MAT::NormalizeAngle(dAzimuth - MAT::GetAzimuthCorrection(oCoordinate)));
}

// Takes the direction of the last movement as the orientation. Near the target, or when the
// movement is too slow to trust, the item is left alone and the earlier orientation stays in
// force.
void SetoutModelC::OrientByWalking(const GMP::Point3DC& oPosition, const GMP::Point3DC& oDefined)
{
    // At exactly the minimum distance the orientation is still held; it changes only beyond it.
    if (!(KRT::ComputeDistance2D(oPosition, oDefined) > KRT::ValueC(ARROW_MIN_DISTANCE)))
    {
        return;
    }
    KRT::ValueC oMoved;
    KRT::ValueC oBearing;
    InverseBearing(GetPoint(MVI_PrvPnt), oPosition, oMoved, oBearing);
    // The previous point and the previous time must belong to the same measurement, since both
    // enter the speed test; neither is updated here.
    const KRT::ValueC oElapsed = GetDouble(MVI_BulTimAct) - GetDouble(MVI_BulTimPrv);
    // Speed is tested as distance against speed times time, which avoids dividing by an elapsed
    // time of 0. In 2 seconds a movement of 0.3 is enough, because the threshold is 0.2; one of
    // 0.15 is not.
    if (oMoved.IsValid() && oElapsed.IsValid() && oBearing.IsValid() &&
        oMoved > KRT::ValueC(ARROW_MIN_SPEED) * oElapsed)
    {
        SetDouble(MVI_BulDirOri, oBearing);
    }
}

// Faces the surveyor along the alignment and takes the movements straight from the chainage and
// offset differences, not from the turn as for the other orientations.
void SetoutModelC::OrientByAlignment()
{
    KRT::ValueC oOrientation = ToBearing(GetDouble(MVI_ActTngCtl));
    const KRT::ValueC oIncrement = GetDouble(MVI_DefStaInc);
    // Staking against the chainage the surveyor faces the other way.
    const bool bAgainst = oIncrement.IsValid() && oIncrement < KRT::ValueC(0.0);
    if (bAgainst && oOrientation.IsValid())
    {
        // Half a turn is added and the result brought back below a full turn: a tangent bearing of
        // 4.0 becomes 7.14 and then about 0.86.
        oOrientation += KRT::ValueC(PI);
        if (oOrientation > KRT::ValueC(2.0 * PI))
        {
            oOrientation -= KRT::ValueC(2.0 * PI);
        }
    }
    SetDouble(MVI_BulDirOri, oOrientation);
    // Both differences change sign with the direction faced: 2.0 still to go along the chainage
    // becomes -2.0 for a surveyor facing against it. They are set even without a tangent
    // direction, since they do not depend on it.
    SetDouble(MVI_BulMovLng, bAgainst ? -GetDouble(MVI_DelSta) : GetDouble(MVI_DelSta));
    SetDouble(MVI_BulMovTrv, bAgainst ? -GetDouble(MVI_DelHosPntStk) : GetDouble(MVI_DelHosPntStk));
}

// Works out the guidance as seen from the instrument. Position and defined point are each taken by
// distance and bearing from the station, and the turn between the two lines of sight is split into
// parts along and across.
void SetoutModelC::ComputeStationBullseye(bool bToStation, RoadModelC& oRoadModel, const GMP::Point3DC& oPosition,
                                          const GMP::Point3DC& oDefined)
{
    // A station orientation needs an instrument point, so with the sensor state that
    // ComputeBullseyeValues treats as GNSS this is reported and no item is written.
    if (QuerySystemState(1))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GMP::Point3DC oStation;
    oRoadModel.GetStationPoint(oStation);
    KRT::ValueC oToPosition;
    KRT::ValueC oPositionBearing;
    KRT::ValueC oToDefined;
    KRT::ValueC oDefinedBearing;
    InverseBearing(oStation, oPosition, oToPosition, oPositionBearing);
    InverseBearing(oStation, oDefined, oToDefined, oDefinedBearing);
    KRT::ValueC oTurn;
    if (oPositionBearing.IsValid() && oDefinedBearing.IsValid())
    {
        // The raw difference can be almost a full turn although the lines are close: 0.1 less 6.2
        // is -6.1, which the adjustment brings to about 0.18.
        double dTurn = oDefinedBearing.GetDbl() - oPositionBearing.GetDbl();
        if (!MAT::AdjustAngle(dTurn, -PI, PI))
        {
            UTL_ASSERT_TEXT("MAT::AdjustAngle(dDeltaHz, -3.1415926535897932384626433832795, 3.1415926535897932384626433832795)");
        }
        oTurn = dTurn;
    }
    // Positive when the defined point is farther from the station than the position: 52 against 50
    // gives 2. Looking towards the station, away becomes nearer and right becomes left, so both
    // signs are turned.
    KRT::ValueC oFarther = oToDefined - oToPosition;
    if (bToStation)
    {
        oFarther = -oFarther;
        oTurn = -oTurn;
    }
    SetDouble(MVI_BulDirTrn, oTurn);
    SetDouble(MVI_BulDstHz, oFarther);
    // This bearing starts at the station, unlike the one in MVI_ActDirPntDefPnt, which starts at
    // the position.
    SetDouble(MVI_BulDirPnt, oDefinedBearing);
    // Without a turn nothing can be split into parts, so these four items are cleared; the
    // difference in distance set above does not need it and stays.
    if (!oTurn.IsValid())
    {
        for (const int nItem : {MVI_BulDstLng, MVI_BulDstTrv, MVI_BulMovLng, MVI_BulMovTrv})
        {
            ResetItem(nItem);
        }
        return;
    }
    const double dCos = std::cos(oTurn.GetDbl());
    const double dSin = std::sin(oTurn.GetDbl());
    // Measured along and across the line from the station to the position. With the defined point
    // at 50, the position at 48 and a turn of 0.1, the way is about 1.75 along and 4.99 across.
    SetDouble(MVI_BulDstLng, oToDefined * KRT::ValueC(dCos) - oToPosition);
    SetDouble(MVI_BulDstTrv, oToDefined * KRT::ValueC(dSin));
    // The same offset seen the other way, from the defined point to the position and on the line
    // to the defined point. The same numbers give about -2.24 along and -4.79 across, so these are
    // not simply the values above with the sign turned.
    SetDouble(MVI_BulMovLng, oToPosition * KRT::ValueC(dCos) - oToDefined);
    SetDouble(MVI_BulMovTrv, oToPosition * KRT::ValueC(-dSin));
}
} // namespace CV
