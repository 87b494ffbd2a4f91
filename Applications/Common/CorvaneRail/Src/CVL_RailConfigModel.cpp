/*
 * Adds the rail items to the road configuration, gives them defaults and moves them to and from
 * the configuration archive. Two tables drive this: one with the type and default of each item,
 * one with the archive order. Values travel as a variant whose held type must match the item's
 * type. Reading takes the road part, the version, the marker and then the fields, after which the
 * connector of the selected gauge device is asked for the prism's place. A change word for other
 * controllers is kept beside the items.
 */
#include "CVL_RailConfigModel.h"

#include "CVL_BaseRuleConnector.h"
#include "CVL_RailConfig.h"
#include "CVL_RulesConnector.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "Common/ConfigSetArchiveC.h"
#include "GMP/UndefinedValue.h"
#include "GUI/InfoMessage.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <string>
#include <variant>

namespace CVL
{
namespace
{
using RM = RailConfigModelC;
constexpr unsigned long TOK_NO_DEVICE_CONNECTOR = 1130;
using RailValueT = std::variant<short, bool, double>;

// One row for each rail item. The three texts serve only the assertion reports; type and default
// do the work.
struct RailItemS
{
    long lId;
    const char* pszName;
    GUI::ModelC::ValueTypeE eType;
    const char* pszTypeName;
    RailValueT oDefault;
    const char* pszDefault;
};

// The value's C++ type selects the variant's alternative, so it must fit the item type: the
// enumerators are cast to short for VT_Short, and a real needs its decimal point.
#define CVL_ITEM(id, type, value, text) {RM::id, #id, GUI::ModelC::type, #type, RailValueT(value), text}

// In the order the items are declared.
const RailItemS s_aItems[] = {
    CVL_ITEM(MI_dSuperElevationBase, VT_Real, 1.5, "1.500"),
    CVL_ITEM(MI_dNominalGauge, VT_Real, 1.435, "1.435"),
    CVL_ITEM(MI_dGaugeReflectorHeight, VT_Real, 0.0, "0.000"),
    CVL_ITEM(MI_dGaugeReflectorOffset, VT_Real, 0.0, "0.000"),
    CVL_ITEM(MI_nSuperElevationMode, VT_Short, short(RM::SEM_Design), "SEM_Design"),
    CVL_ITEM(MI_nCentreLineHeightMethod, VT_Short, short(RM::CH_CentreLineGeometry), "CH_CentreLineGeometry"),
    CVL_ITEM(MI_bCalcDirectChainage, VT_Boolean, false, "false"),
    CVL_ITEM(MI_bDisableChainageCL, VT_Boolean, false, "false"),
    CVL_ITEM(MI_nReflectorHeightMode, VT_Short, short(RM::RH_Vertical), "RH_Vertical"),
    CVL_ITEM(MI_nGaugeDeviceModel, VT_Short, short(RM::GDM_None), "GDM_None")};

#undef CVL_ITEM

// The rail record after the marker, in archive order.
constexpr struct
{
    // The order is not that of s_aItems: the reflector height and offset come last here, but third
    // and fourth there. The archive holds no field ids, so moving or inserting a row would make
    // existing version 7 records read into the wrong items.
    long lId;
    GUI::ModelC::ValueTypeE eType;
} s_aRecord[] = {{RM::MI_dSuperElevationBase, GUI::ModelC::VT_Real},
                 {RM::MI_dNominalGauge, GUI::ModelC::VT_Real},
                 {RM::MI_nSuperElevationMode, GUI::ModelC::VT_Short},
                 {RM::MI_nCentreLineHeightMethod, GUI::ModelC::VT_Short},
                 {RM::MI_bCalcDirectChainage, GUI::ModelC::VT_Boolean},
                 {RM::MI_bDisableChainageCL, GUI::ModelC::VT_Boolean},
                 {RM::MI_nReflectorHeightMode, GUI::ModelC::VT_Short},
                 {RM::MI_nGaugeDeviceModel, GUI::ModelC::VT_Short},
                 {RM::MI_dGaugeReflectorHeight, GUI::ModelC::VT_Real},
                 {RM::MI_dGaugeReflectorOffset, GUI::ModelC::VT_Real}};

// Each case first assigns a zero of its own type, because std::get throws unless the variant
// already holds the type asked for, and a fresh RailValueT holds a short.
bool ReadValue(ConfigSetArchiveC& oArchive, GUI::ModelC::ValueTypeE eType, RailValueT& oValue)
{
    switch (eType)
    {
    case GUI::ModelC::VT_Short: oValue = short(0); return oArchive.ReadShort(std::get<short>(oValue));
    case GUI::ModelC::VT_Boolean: oValue = false; return oArchive.ReadBool(std::get<bool>(oValue));
    default: oValue = 0.0; return oArchive.ReadDouble(std::get<double>(oValue));
    }
}

bool WriteValue(ConfigSetArchiveC& oArchive, const GUI::ModelC& oModel, long lId, GUI::ModelC::ValueTypeE eType)
{
    switch (eType)
    {
    case GUI::ModelC::VT_Short:
    {
        short n = 0;
        oModel.GetItemVal(lId, n);
        return oArchive.WriteShort(n);
    }
    case GUI::ModelC::VT_Boolean:
    {
        bool b = false;
        oModel.GetItemVal(lId, b);
        return oArchive.WriteBool(b);
    }
    default:
    {
        // An empty reflector value (a device without one) is kept as the archive's empty double.
        double d = GMP::UNDEFINED_DOUBLE;
        oModel.GetItemVal(lId, d);
        return oArchive.WriteDouble(oModel.IsItemEmpty(lId) ? GMP::UNDEFINED_DOUBLE : d);
    }
    }
}

bool SetValue(GUI::ModelC& oModel, long lId, const RailValueT& oValue)
{
    // The reverse of WriteValue: the archive's empty double becomes an empty item again, so a
    // missing reflector height does not come back as a number.
    if (const double* pd = std::get_if<double>(&oValue); pd != nullptr && GMP::IsEmptyValue(*pd))
    {
        return oModel.SetItemEmpty(lId);
    }
    // The held type picks the SetItemVal overload: 1.435 goes in as a double, false as a bool.
    return std::visit([&oModel, lId](const auto& value) { return oModel.SetItemVal(lId, value); }, oValue);
}
} // namespace

RailConfigModelC::RailConfigModelC()
{
    SetConfigNumber(CFG_SET_RailConfig);
    SetApplType(ODM::DbApplicationC::AT_Rail);
    SetVersionNumber(RAIL_CNF_VERSION_NR);
    // The order matters: items must be declared before they take values, and the defaults go in
    // before the load so that they do not overwrite what it reads.
    DeclareRailItems();
    SetRailDefaults();
    if (!LoadConfigData())
    {
        UTL_ASSERT_TEXT("LoadConfigData()");
    }
    m_ulChangeFlags = 0;
}

void RailConfigModelC::DeclareRailItems()
{
    for (const RailItemS& oItem : s_aItems)
    {
        if (!DeclareItem(oItem.lId, oItem.eType))
        {
            const std::string strCall = std::string("AddItem(") + oItem.pszName + ", " + oItem.pszTypeName + ")";
            UTL::ReportAssertion(strCall.c_str(), __FILE__, __LINE__);
        }
    }
}

void RailConfigModelC::SetDefaults()
{
    SetRailDefaults();
}

void RailConfigModelC::SetRailDefaults()
{
    for (const RailItemS& oItem : s_aItems)
    {
        if (!SetValue(*this, oItem.lId, oItem.oDefault))
        {
            const std::string strCall = std::string("SetItemVal(") + oItem.pszName + ", " + oItem.pszDefault + ")";
            UTL::ReportAssertion(strCall.c_str(), __FILE__, __LINE__);
        }
    }
}

bool RailConfigModelC::ReadConfigData(ConfigSetArchiveC* poArchive)
{
    if (poArchive == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // A record cut short in the road part leaves nothing of it: the defaults of both.
    if (!CV::RoadConfigModelC::ReadConfigData(poArchive))
    {
        // The qualified call is needed because this class's own SetDefaults sets the rail items
        // only.
        CV::RoadConfigModelC::SetDefaults();
        SetRailDefaults();
        return false;
    }
    // Starts at 0, which is not version 7, so that a version that could not be read leads to the
    // rail defaults.
    unsigned long ulVersion = 0;
    if (!poArchive->GetVersionNumber(&ulVersion))
    {
        UTL_ASSERT_TEXT("poArchive->GetVersionNumber( &ulVerNo )");
    }
    if (ulVersion == RAIL_CNF_VERSION_NR)
    {
        unsigned long ulMarker = 0;
        // The marker stands between the road and the rail fields. A different number shows that
        // the stream is not where the rail fields begin, so none of them is read.
        if (!poArchive->ReadULong(ulMarker) || ulMarker != RAIL_MARKER)
        {
            SetRailDefaults();
            return true;
        }
        for (const auto& oField : s_aRecord)
        {
            RailValueT oValue;
            if (!ReadValue(*poArchive, oField.eType, oValue))
            {
                break;
            }
            // A GNSS antenna has no tilt to follow the running plane: the plumb line.
            if (oField.lId == MI_nReflectorHeightMode && CV::QuerySystemState(1))
            {
                oValue = short(RH_Vertical);
            }
            SetValue(*this, oField.lId, oValue);
        }
    }
    else
    {
        SetRailDefaults();
    }
    // Has to follow the fields: it needs the device model just read, and the device's height and
    // offset replace the stored ones. After the rail defaults the model is GDM_None and the call
    // returns at once.
    UpdateReflectorFromDevice();
    return true;
}

bool RailConfigModelC::WriteConfigData(ConfigSetArchiveC& oArchive) const
{
    bool bWritten = CV::RoadConfigModelC::WriteConfigData(oArchive) && oArchive.WriteULong(RAIL_MARKER);
    for (const auto& oField : s_aRecord)
    {
        // WriteValue stands before the && so that the remaining fields are still written after one
        // has failed; once false, the result stays false.
        bWritten = WriteValue(oArchive, *this, oField.lId, oField.eType) && bWritten;
    }
    return bWritten;
}

bool RailConfigModelC::UpdateReflectorFromDevice()
{
    // Without a device there is nothing to pull, and nothing to miss.
    short nDevice = GDM_None;
    if (!GetItemVal(MI_nGaugeDeviceModel, nDevice) || nDevice == GDM_None)
    {
        return false;
    }
    const auto* poConfig = dynamic_cast<const RailConfigC*>(CV::ConfigContainerC::Instance()->GetActiveConfig());
    if (poConfig == nullptr || poConfig->GetRulesConnector() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // A device model this version has no connector for: the surveyor learns that the
    // prism's place shown is not the device's.
    BaseRuleConnectorC* poConnector = poConfig->GetRulesConnector()->GetConnector(nDevice);
    if (poConnector == nullptr)
    {
        UTL_LOG(UTL::LOG_Debug, "No connector for gauge device model %d\n", int(nDevice));
        GUI::ShowInfoMessage(ODM::DbApplicationC::AT_Corvane, TOK_NO_DEVICE_CONNECTOR);
        return false;
    }
    const std::pair<long, KRT::ValueC> aValues[] = {{MI_dGaugeReflectorHeight, poConnector->GetReflectorHeight()},
                                                    {MI_dGaugeReflectorOffset, poConnector->GetReflectorOffset()}};
    for (const auto& [lId, oValue] : aValues)
    {
        // An invalid value empties the item, so that the height or offset of a device selected
        // earlier does not remain.
        if (!(oValue.IsValid() ? SetItemVal(lId, oValue.GetDbl()) : SetItemEmpty(lId)))
        {
            UTL_ASSERT_TEXT(oValue.IsValid() ? "SetItemVal(lId, dValue)" : "SetItemEmpty(lId)");
        }
    }
    return true;
}

void RailConfigModelC::UpdateChangeFlags(unsigned long ulSet, unsigned long ulClear)
{
    // Clearing wins over setting, so a bit in both arguments ends up clear. With 0x40 held,
    // setting 0x400 and clearing 0x40 gives 0x440 & ~0x40 = 0x400.
    m_ulChangeFlags = (m_ulChangeFlags | ulSet) & ~ulClear;
    if (ulSet != 0)
    {
        SetModified(true);
    }
}
} // namespace CVL
