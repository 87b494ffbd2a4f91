/*
 * Adds the export's common settings to the configuration record that the base class reads and
 * writes. The values are read one after another: data flags, point filter, folder kind, device.
 * Order and types in the read and write methods must therefore change together. Both methods let
 * the base class go first and then ask GetOwnSection whether the archive concerns this
 * controller's settings.
 */
#include "EXP_BaseConfigController.h"

#include "ABL/DMPointFilterSettingC.h"
#include "Common/ConfigSetArchiveC.h"
#include "EXP_BaseConfigModel.h"
#include "GUI/KeyC.h"
#include "UTL/Report.h"

namespace EXP
{
namespace
{
// The thirteen values in the order and types of the record; false, and the filter as it
// was, when one is missing or of another type.
bool ReadFilter(ConfigSetArchiveC& oArchive, ABL::DMPointFilterSettingC& oFilter)
{
    short anShorts[5] = {};
    long lClass = 0;
    double adReals[3] = {};
    StringC astrTexts[5];
    // The chain stops at the first failed read. All values land in local variables first, so that
    // the filter is touched once the whole group has been read.
    const bool bRead = oArchive.ReadShort(anShorts[0]) && oArchive.ReadShort(anShorts[1]) &&
                       oArchive.ReadShort(anShorts[2]) && oArchive.ReadString(astrTexts[0]) &&
                       oArchive.ReadString(astrTexts[1]) && oArchive.ReadString(astrTexts[2]) &&
                       oArchive.ReadDouble(adReals[0]) && oArchive.ReadDouble(adReals[1]) && oArchive.ReadLong(lClass) &&
                       oArchive.ReadShort(anShorts[3]) && oArchive.ReadShort(anShorts[4]) &&
                       oArchive.ReadDouble(adReals[2]) && oArchive.ReadString(astrTexts[3]) &&
                       oArchive.ReadString(astrTexts[4]);
    if (!bRead)
    {
        return false;
    }
    // The filter counts from 1, the arrays from 0. The third short is the kind and number 3 is
    // stored as a long, so anShorts[3] goes to number 4 and anShorts[4] to number 5.
    oFilter.SetInt(1, anShorts[0]);
    oFilter.SetInt(2, anShorts[1]);
    oFilter.SetKind(anShorts[2]);
    oFilter.SetInt(3, lClass);
    oFilter.SetInt(4, anShorts[3]);
    oFilter.SetInt(5, anShorts[4]);
    for (int n = 0; n < 3; ++n)
    {
        oFilter.SetReal(n + 1, adReals[n]);
    }
    for (int n = 0; n < 5; ++n)
    {
        oFilter.SetText(n + 1, astrTexts[n]);
    }
    return true;
}

bool WriteFilter(ConfigSetArchiveC& oArchive, const ABL::DMPointFilterSettingC& oFilter)
{
    // The filter gives these numbers as long, while the record holds them as short; they must lie
    // in the range of a short to come back unchanged.
    const auto fnShort = [&](long lValue) { return oArchive.WriteShort(static_cast<short>(lValue)); };
    // This sequence mirrors the reads in ReadFilter, value by value.
    return fnShort(oFilter.GetInt(1)) && fnShort(oFilter.GetInt(2)) && fnShort(oFilter.GetKind()) &&
           oArchive.WriteString(oFilter.GetText(1)) && oArchive.WriteString(oFilter.GetText(2)) &&
           oArchive.WriteString(oFilter.GetText(3)) && oArchive.WriteDouble(oFilter.GetReal(1)) &&
           oArchive.WriteDouble(oFilter.GetReal(2)) && oArchive.WriteLong(oFilter.GetInt(3)) &&
           fnShort(oFilter.GetInt(4)) && fnShort(oFilter.GetInt(5)) && oArchive.WriteDouble(oFilter.GetReal(3)) &&
           oArchive.WriteString(oFilter.GetText(4)) && oArchive.WriteString(oFilter.GetText(5));
}
} // namespace

BaseConfigControllerC::BaseConfigControllerC(BaseConfigModelC* poConfigModel, long lApplType, unsigned long ulSection)
    : ABL::AppConfigControllerC(lApplType), m_ulSection(ulSection)
{
    // A missing or refused model is reported, but the controller still comes into being;
    // GetOwnSection then finds no model and returns null.
    if (poConfigModel == nullptr || !SetModel(poConfigModel))
    {
        UTL_ASSERT_TEXT("pConfigModel");
    }
}

void BaseConfigControllerC::Setup()
{
    ABL::AppConfigControllerC::Setup();
    // Comes after the base class's Setup, so that nothing set there can replace this entry without
    // text.
    SetFunctionKey(GUI::FKEY_SHIFT_F2, {StringC(), 0xFFFF, false, this});
}

BaseConfigModelC* BaseConfigControllerC::GetOwnSection(ConfigSetArchiveC* poArchive) const
{
    auto* poModel = dynamic_cast<BaseConfigModelC*>(GetConfigModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("pConfigModel");
        return nullptr;
    }
    // No archive, or a set with another number, is a normal case and is not reported, unlike a
    // missing model. In either case the callers return just what the base class returned.
    return poArchive != nullptr && poModel->GetConfigNumber() == m_ulSection ? poModel : nullptr;
}

bool BaseConfigControllerC::ReadConfigData(long lKind, ConfigSetArchiveC* poArchive)
{
    // The base result is kept for the end: the common settings are read even when it is false.
    const bool bRead = ABL::AppConfigControllerC::ReadConfigData(lKind, poArchive);
    BaseConfigModelC* poModel = GetOwnSection(poArchive);
    if (poModel == nullptr)
    {
        return bRead;
    }
    unsigned long ulFlags = 0;
    unsigned short unDir = 0;
    long lDevice = 0;
    if (!poArchive->ReadULong(ulFlags))
    {
        return false;
    }
    // Each setting enters the model as soon as it is read, so a record that breaks off later
    // leaves the earlier ones applied and the result false.
    poModel->SetDataFlags(ulFlags);
    if (!ReadFilter(*poArchive, poModel->GetPointFilter()) || !poArchive->ReadUShort(unDir))
    {
        return false;
    }
    poModel->SetExportDir(unDir);
    if (!poArchive->ReadLong(lDevice))
    {
        return false;
    }
    poModel->SetOutputDevice(static_cast<unsigned long>(lDevice));
    return bRead;
}

bool BaseConfigControllerC::StoreConfigData(long lKind, ConfigSetArchiveC* poArchive)
{
    const bool bStored = ABL::AppConfigControllerC::StoreConfigData(lKind, poArchive);
    const BaseConfigModelC* poModel = GetOwnSection(poArchive);
    if (poModel == nullptr)
    {
        return bStored;
    }
    // Nothing more is written once the base class or a value has failed. The folder kind goes out
    // as an unsigned short and the device as a long, the types that ReadConfigData takes back.
    return bStored && poArchive->WriteULong(poModel->GetDataFlags()) && WriteFilter(*poArchive, poModel->GetPointFilter()) &&
           poArchive->WriteUShort(static_cast<unsigned short>(poModel->GetExportDir())) &&
           poArchive->WriteLong(static_cast<long>(poModel->GetOutputDevice()));
}
} // namespace EXP
