/*
 * Keeps the road stake-out settings as typed model items and moves them to and from a
 * configuration archive. Two tables drive the code: one gives each item its type and default, the
 * other sets the field order of the archive record, where four settings of the base class stand
 * among the items. Values travel in a variant whose held type picks the write or set call. The
 * constructor declares the items, sets their defaults and only then loads. The subject for change
 * events and the all-layers switch live in a separate block that the model owns.
 */
#include "CV_RoadConfigModel.h"

#include "ABL/SystemStateC.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_InfoPageConfig.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutMethodContainer.h"
#include "Common/ConfigSetArchiveC.h"
#include "GMP/UndefinedValue.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace CV
{
namespace
{
using RM = RoadConfigModelC;
using FieldValueT = std::variant<short, bool, double, StringC>;
constexpr unsigned long TOK_TITLE = 126;

// One item: its id, type and default, with the names the reports use.
struct ItemDefS
{
    long lId;
    const char* pszName;
    GUI::ModelC::ValueTypeE eType;
    const char* pszTypeName;
    // The held alternative must agree with eType, because SetItem chooses the SetItemVal call by
    // it.
    FieldValueT oDefault;
    const char* pszDefault;
};

// The cast makes the variant hold a short, since the enumerator's own type is not one of the
// alternatives. #id and #value keep the spelling of the arguments for the failure reports.
#define CV_ITEM_S(id, value) {RM::id, #id, GUI::ModelC::VT_Short, "VT_Short", FieldValueT(short(RM::value)), #value}
#define CV_ITEM_B(id, value) {RM::id, #id, GUI::ModelC::VT_Boolean, "VT_Boolean", FieldValueT(value), #value}
#define CV_ITEM_D(id, value) {RM::id, #id, GUI::ModelC::VT_Real, "VT_Real", FieldValueT(value), #value}
#define CV_ITEM_W(id) {RM::id, #id, GUI::ModelC::VT_String, "VT_String", FieldValueT(StringC()), "L\"\""}

// Shared by DeclareItems and SetDefaults, so a new entry is declared and gets its default without
// further code. It is archived only when s_aRecord lists it too: MI_strLastPoint stands here but
// not there, so its text is neither written nor read.
const std::vector<ItemDefS>& Items()
{
    static const std::vector<ItemDefS> s_vItems = {
        CV_ITEM_S(MI_nTPSOrientateType, ORIENTATE_Alignment),
        CV_ITEM_S(MI_nGPSOrientateType, ORIENTATE_Alignment),
        CV_ITEM_W(MI_strLastPoint),
        CV_ITEM_W(MI_strKnowPoint),
        CV_ITEM_S(MI_nStakeModeType, STAKE_ChainOffset),
        CV_ITEM_B(MI_bBullsEyeNearestHalfMeter, true),
        CV_ITEM_B(MI_bBeepFaster, false),
        CV_ITEM_S(MI_nBeepFasterDistType, BEEPDISTANCE_2D),
        CV_ITEM_D(MI_dBeepStartDistance, 0.5),
        CV_ITEM_D(MI_dWorkingCorridor, 200.0),
        CV_ITEM_B(MI_bShowTangetPoint, true),
        CV_ITEM_S(MI_nTangetsType, TANGPNT_Hz_Vt),
        CV_ITEM_S(MI_nSlopeSignsType, SLOPESI_RelFrom),
        CV_ITEM_B(MI_bExtendLine, true),
        CV_ITEM_S(MI_nExtendSlopesType, SLOPEEXP_Yes_Warning),
        CV_ITEM_B(MI_bApplyScaleFactor, false),
        CV_ITEM_D(MI_dScaleFactor, 1.0),
        CV_ITEM_B(MI_bQualityCheck, false),
        CV_ITEM_S(MI_nQualityCheckType, QUAL_ChOffHt),
        CV_ITEM_D(MI_dChainageLimit, 0.02),
        CV_ITEM_D(MI_dOffsetLimit, 0.02),
        CV_ITEM_D(MI_dPositionLimit, 0.02),
        CV_ITEM_D(MI_dHeightLimitUp, 0.02),
        CV_ITEM_D(MI_dHeightLimitDown, -0.02),
        CV_ITEM_B(MI_bShowDisplayMask, false),
        CV_ITEM_B(MI_bUpdateOnlyIsDistance, true),
        CV_ITEM_B(MI_bAutoPosition, true),
        CV_ITEM_S(MI_nAutoPositionType, AUTOPOS_3D),
        CV_ITEM_D(MI_dAutoPositLimit, 0.02),
        CV_ITEM_D(MI_dAutoPositHgtLimit, 0.005),
        CV_ITEM_D(MI_dAutoPositChainLimit, 0.02),
        CV_ITEM_D(MI_dAutoPositOffsetLimit, 0.02),
        CV_ITEM_S(MI_nAutoPositLayerOn, LASER_Off),
        CV_ITEM_S(MI_nAutoPositIterationsMax, MAXITE_Six)};
    return s_vItems;
}

#undef CV_ITEM_S
#undef CV_ITEM_B
#undef CV_ITEM_D
#undef CV_ITEM_W

// Fields of the record that are settings of the configuration-model base, not items.
enum BaseFieldE : long
{
    // Negative, so that they cannot collide with the item ids, which count up from 1, and one
    // switch can tell both kinds of field apart.
    FLD_DisplayMaskName = -1,
    FLD_LogEnabled = -2,
    FLD_LogFileName = -3,
    FLD_FormatFileName = -4
};

struct FieldS
{
    long lId;
    GUI::ModelC::ValueTypeE eType;
};

// The archive record, in the order the configuration controller writes it.
constexpr FieldS s_aRecord[] = {
    {RM::MI_nTPSOrientateType, GUI::ModelC::VT_Short},
    {RM::MI_nGPSOrientateType, GUI::ModelC::VT_Short},
    {RM::MI_strKnowPoint, GUI::ModelC::VT_String},
    {RM::MI_nStakeModeType, GUI::ModelC::VT_Short},
    {RM::MI_bBullsEyeNearestHalfMeter, GUI::ModelC::VT_Boolean},
    {RM::MI_bBeepFaster, GUI::ModelC::VT_Boolean},
    {RM::MI_nBeepFasterDistType, GUI::ModelC::VT_Short},
    {RM::MI_dBeepStartDistance, GUI::ModelC::VT_Real},
    {RM::MI_dWorkingCorridor, GUI::ModelC::VT_Real},
    {RM::MI_bShowTangetPoint, GUI::ModelC::VT_Boolean},
    {RM::MI_nTangetsType, GUI::ModelC::VT_Short},
    {RM::MI_nSlopeSignsType, GUI::ModelC::VT_Short},
    {RM::MI_bExtendLine, GUI::ModelC::VT_Boolean},
    {RM::MI_nExtendSlopesType, GUI::ModelC::VT_Short},
    {RM::MI_bQualityCheck, GUI::ModelC::VT_Boolean},
    {RM::MI_nQualityCheckType, GUI::ModelC::VT_Short},
    {RM::MI_dChainageLimit, GUI::ModelC::VT_Real},
    {RM::MI_dOffsetLimit, GUI::ModelC::VT_Real},
    {RM::MI_dPositionLimit, GUI::ModelC::VT_Real},
    {RM::MI_dHeightLimitUp, GUI::ModelC::VT_Real},
    {RM::MI_dHeightLimitDown, GUI::ModelC::VT_Real},
    {RM::MI_bShowDisplayMask, GUI::ModelC::VT_Boolean},
    {FLD_DisplayMaskName, GUI::ModelC::VT_String},
    {RM::MI_bUpdateOnlyIsDistance, GUI::ModelC::VT_Boolean},
    {RM::MI_bAutoPosition, GUI::ModelC::VT_Boolean},
    {RM::MI_nAutoPositionType, GUI::ModelC::VT_Short},
    {RM::MI_dAutoPositLimit, GUI::ModelC::VT_Real},
    {RM::MI_dAutoPositHgtLimit, GUI::ModelC::VT_Real},
    {RM::MI_dAutoPositChainLimit, GUI::ModelC::VT_Real},
    {RM::MI_dAutoPositOffsetLimit, GUI::ModelC::VT_Real},
    {RM::MI_nAutoPositLayerOn, GUI::ModelC::VT_Short},
    {RM::MI_nAutoPositIterationsMax, GUI::ModelC::VT_Short},
    {FLD_LogEnabled, GUI::ModelC::VT_Boolean},
    {FLD_LogFileName, GUI::ModelC::VT_String},
    {FLD_FormatFileName, GUI::ModelC::VT_String},
    {RM::MI_bApplyScaleFactor, GUI::ModelC::VT_Boolean},
    {RM::MI_dScaleFactor, GUI::ModelC::VT_Real}};

// Gives the variant a value of the wanted type first, because std::get throws when another
// alternative is held; the archive then reads straight into it. An unknown type gives false, which
// ReadConfigData treats like a failed read.
bool ReadField(ConfigSetArchiveC& oArchive, GUI::ModelC::ValueTypeE eType, FieldValueT& oValue)
{
    switch (eType)
    {
    case GUI::ModelC::VT_Short:
    {
        short n = 0;
        oValue = n;
        return oArchive.ReadShort(std::get<short>(oValue));
    }
    case GUI::ModelC::VT_Boolean:
        oValue = false;
        return oArchive.ReadBool(std::get<bool>(oValue));
    case GUI::ModelC::VT_Real:
        oValue = 0.0;
        return oArchive.ReadDouble(std::get<double>(oValue));
    case GUI::ModelC::VT_String:
    {
        // Zeroed, so it is a valid empty text even if nothing is read into it. The 256 wide
        // characters leave room for 255 and the terminating zero.
        wchar_t szText[RM::TEXT_BUFFER_SIZE] = {};
        const bool bRead = oArchive.ReadString(szText, RM::TEXT_BUFFER_SIZE);
        oValue = StringC(szText);
        return bRead;
    }
    default:
        return false;
    }
}

// The held alternative selects the archive call. The last branch takes whatever is not short, bool
// or double, here StringC, so a new alternative would need a branch of its own.
bool WriteField(ConfigSetArchiveC& oArchive, const FieldValueT& oValue)
{
    return std::visit(
        [&oArchive](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, short>)
            {
                return oArchive.WriteShort(value);
            }
            else if constexpr (std::is_same_v<T, bool>)
            {
                return oArchive.WriteBool(value);
            }
            else if constexpr (std::is_same_v<T, double>)
            {
                return oArchive.WriteDouble(value);
            }
            else
            {
                return oArchive.WriteString(value);
            }
        },
        oValue);
}

// What the model's typed read gives for an item; an empty double is the marker.
FieldValueT ItemValue(const GUI::ModelC& oModel, long lId, GUI::ModelC::ValueTypeE eType)
{
    switch (eType)
    {
    case GUI::ModelC::VT_Short:
    {
        short n = 0;
        oModel.GetItemVal(lId, n);
        return n;
    }
    case GUI::ModelC::VT_Boolean:
    {
        bool b = false;
        oModel.GetItemVal(lId, b);
        return b;
    }
    case GUI::ModelC::VT_Real:
    {
        double d = GMP::UNDEFINED_DOUBLE;
        oModel.GetItemVal(lId, d);
        // The marker keeps an empty item apart from 0.0 in the archive. A cleared
        // MI_dWorkingCorridor is written as UNDEFINED_DOUBLE and SetItem makes it an empty item
        // again on reading, whereas 200.0 passes through unchanged.
        return oModel.IsItemEmpty(lId) ? GMP::UNDEFINED_DOUBLE : d;
    }
    default:
    {
        StringC str;
        oModel.GetItemVal(lId, str);
        return str;
    }
    }
}

bool SetItem(GUI::ModelC& oModel, long lId, const FieldValueT& oValue)
{
    // An empty double (the working corridor cleared on its page) is kept as the marker.
    if (const double* pdValue = std::get_if<double>(&oValue); pdValue != nullptr && GMP::IsEmptyValue(*pdValue))
    {
        return oModel.SetItemEmpty(lId);
    }
    return std::visit([&oModel, lId](const auto& value) { return oModel.SetItemVal(lId, value); }, oValue);
}
} // namespace

RoadConfigModelC::RoadConfigModelC() : m_poNotifyData(nullptr)
{
    SetConfigNumber(CFG_SET_RoadConfig);
    SetName(StringC(ODM::DbApplicationC::AT_Corvane, TOK_TITLE));
    // Has to precede the loading below, since LoadInfoPageConfigs finds its configuration through
    // GetApplType.
    SetApplType(ODM::DbApplicationC::AT_Corvane);
    SetVersionNumber(CV_CNF_VERSION_NR);
    // A configuration's sensor kinds are the measuring-system numbers.
    for (const SensorKindE eKind : {SK_GNSS, SK_TPS})
    {
        // With both systems active SK_TPS is set last and replaces SK_GNSS; with neither, the kind
        // is not touched here.
        if (ABL::SystemStateC::Instance()->IsMeasSysActive(eKind))
        {
            SetSensorKind(eKind);
        }
    }
    // Items must exist before SetDefaults fills them, and the defaults must stand before the load,
    // so that an item outside the record, such as MI_strLastPoint, has a value too.
    DeclareItems();
    SetDefaults();
    m_poNotifyData = new RoadConfigNotifyDataC();
    if (!LoadConfigData())
    {
        UTL_ASSERT_TEXT("RoadConfigModelC::LoadConfigData()");
    }
}

RoadConfigModelC::~RoadConfigModelC()
{
    // The model owns both objects, and the notify data has no destructor that frees its subject,
    // so the subject goes first. Pointers handed out by GetSubject and GetNotifyData become
    // invalid here.
    delete m_poNotifyData->poSubject;
    delete m_poNotifyData;
}

void RoadConfigModelC::DeclareItems()
{
    for (const ItemDefS& oItem : Items())
    {
        if (!DeclareItem(oItem.lId, oItem.eType))
        {
            const std::string strCall = std::string("AddItem(") + oItem.pszName + ", " + oItem.pszTypeName + ")";
            UTL::ReportAssertion(strCall.c_str(), __FILE__, __LINE__);
        }
    }
}

// Serves the constructor and a failed ReadConfigData. The base settings of the record and the
// all-layers switch are not in the table and keep their values.
void RoadConfigModelC::SetDefaults()
{
    for (const ItemDefS& oItem : Items())
    {
        if (!SetItem(*this, oItem.lId, oItem.oDefault))
        {
            const std::string strCall = std::string("SetItemVal(") + oItem.pszName + ", " + oItem.pszDefault + ")";
            UTL::ReportAssertion(strCall.c_str(), __FILE__, __LINE__);
        }
    }
}

bool RoadConfigModelC::ReadConfigData(ConfigSetArchiveC* poArchive)
{
    if (poArchive == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Everything is read before anything is taken over, so that a record cut short
    // leaves no half-read configuration behind.
    std::vector<FieldValueT> vValues(std::size(s_aRecord));
    // Field n of the record goes to vValues[n]. If the sixth field (n = 5) fails, the five values
    // before it are dropped with the vector.
    for (size_t n = 0; n < vValues.size(); ++n)
    {
        if (!ReadField(*poArchive, s_aRecord[n].eType, vValues[n]))
        {
            SetDefaults();
            return false;
        }
    }
    for (size_t n = 0; n < vValues.size(); ++n)
    {
        // std::get must name the type that s_aRecord gives the field, otherwise it throws.
        switch (s_aRecord[n].lId)
        {
        case FLD_DisplayMaskName: SetConfigSetName(std::get<StringC>(vValues[n])); break;
        case FLD_LogEnabled: SetLogEnabled(std::get<bool>(vValues[n])); break;
        case FLD_LogFileName: SetLogFileName(std::get<StringC>(vValues[n])); break;
        case FLD_FormatFileName: SetFormatFileName(std::get<StringC>(vValues[n])); break;
        default: SetItem(*this, s_aRecord[n].lId, vValues[n]);
        }
    }
    return true;
}

bool RoadConfigModelC::WriteConfigData(ConfigSetArchiveC& oArchive) const
{
    bool bWritten = true;
    for (const FieldS& oField : s_aRecord)
    {
        FieldValueT oValue;
        // The type each getter returns decides how the field is written, so it has to fit the type
        // in s_aRecord by which ReadConfigData reads it back.
        switch (oField.lId)
        {
        case FLD_DisplayMaskName: oValue = GetConfigSetName(); break;
        case FLD_LogEnabled: oValue = IsLogEnabled(); break;
        case FLD_LogFileName: oValue = GetLogFileName(); break;
        case FLD_FormatFileName: oValue = GetFormatFileName(); break;
        default: oValue = ItemValue(*this, oField.lId, oField.eType);
        }
        // WriteField stands on the left so that it runs even after a failure. If the third of the
        // 37 fields fails, the other 34 are still written and the result stays false.
        bWritten = WriteField(oArchive, oValue) && bWritten;
    }
    return bWritten;
}

// Goes from the configuration of this application to its set-out methods and loads each info page
// there is. Missing objects are skipped silently, and the results of the single loads do not reach
// the caller.
void RoadConfigModelC::LoadInfoPageConfigs() const
{
    ConfigI* poConfig = ConfigContainerC::Instance()->FindConfig(GetApplType());
    SetoutMethodContainerC* poMethods = poConfig == nullptr ? nullptr : poConfig->GetSetoutMethodContainer();
    if (poMethods == nullptr)
    {
        return;
    }
    for (unsigned short un = 0; un < poMethods->GetSetoutMethodCount(); ++un)
    {
        SetoutMethodI* poMethod = poMethods->GetSetoutMethod(un);
        if (poMethod != nullptr && poMethod->GetInfoPageConfig() != nullptr)
        {
            poMethod->GetInfoPageConfig()->LoadConfigData();
        }
    }
}

bool RoadConfigModelC::LoadConfigData()
{
    LoadInfoPageConfigs();
    return BaseConfigModelC::LoadConfigData();
}

OBS::SubjectC* RoadConfigModelC::GetSubject()
{
    if (m_poNotifyData->poSubject == nullptr)
    {
        m_poNotifyData->poSubject = new OBS::SubjectC();
    }
    return m_poNotifyData->poSubject;
}

void RoadConfigModelC::NotifyConfigChange(RoadConfigChangeE eChange)
{
    if (m_poNotifyData->poSubject == nullptr)
    {
        return;
    }
    long lValue = 0;
    // This id alone carries a state, read back from the item, so the item has to be set before the
    // call. The other ids go out with 0.
    if (eChange == RCC_ExtendLine)
    {
        bool bExtend = false;
        GetItemVal(MI_bExtendLine, bExtend);
        lValue = bExtend ? 1 : 0;
    }
    m_poNotifyData->poSubject->Notify(eChange, lValue);
}

void RoadConfigModelC::SetAllLayers(const bool& bAllLayers)
{
    m_poNotifyData->bAllLayers = bAllLayers;
}

bool RoadConfigModelC::GetAllLayers() const
{
    return m_poNotifyData->bAllLayers;
}
} // namespace CV
