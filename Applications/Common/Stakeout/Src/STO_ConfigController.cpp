/*
 * Loads, stores and edits the settings of one ConfigModelC through the framework's configuration
 * controller. A derived controller hands over its model with TakeModel and then builds the dialog
 * with AddSensorPages. ArchiveReaderC and Write run through the same 24 items in the same order;
 * the items carry no names, so the order is the format, and the version test keeps other layouts
 * out. F1 goes on to the framework's handling only once the orientation page has accepted its
 * reference.
 */
#include "STO_ConfigController.h"

#include "Common/ConfigSetArchiveC.h"
#include "ABL/AppConfigLogPageC.h"
#include "ABL/MessageBoxC.h"
#include "GUI/TabbedDialogC.h"
#include "STO_ChecksPageDialog.h"
#include "STO_ConfigModel.h"
#include "STO_GeneralPageDialog.h"
#include "STO_HeightsPageDialog.h"
#include "STO_VisualAudioPageDialog.h"
#include "UTL/Report.h"

#include <cwctype>

namespace STO
{
namespace
{
// Serves both as the module from which the titles are taken and as the application type that
// TakeModel gives to the model.
constexpr long APPL_TYPE = 10005;
constexpr unsigned long TOK_Title = 55;
// The titles of a sensor's pages.
constexpr unsigned long TOK_General = 21;
constexpr unsigned long TOK_Checks = 22;
constexpr unsigned long TOK_Heights = 23;
constexpr unsigned long TOK_VisualAudio = 166;
constexpr unsigned long TOK_Log = 24;

// A prefix or suffix the stake page could have taken: a few point-id characters.
bool IsAcceptedPrefix(const StringC& strText)
{
    // A text of exactly MAX_PREFIX_CHARS characters still passes, and so does an empty one.
    if (strText.Length() > ConfigModelC::MAX_PREFIX_CHARS)
    {
        return false;
    }
    for (wchar_t c : strText.Std())
    {
        // U+FFFD is the Unicode replacement character, which decoders put where bytes could not be
        // converted; like a control character, it points to damaged data.
        if (std::iswcntrl(static_cast<wint_t>(c)) || c == L'\uFFFD')
        {
            return false;
        }
    }
    return true;
}

// Reads the items in their archive order; the first item the archive cannot give ends
// the reading, a prefix the stake page could not have taken gets its default.
class ArchiveReaderC
{
public:
    ArchiveReaderC(ConfigSetArchiveC& oArchive, ConfigModelC& oModel) : m_oArchive(oArchive), m_oModel(oModel) {}

    bool Read()
    {
        // The && chain stops at the first item that fails. What was read before it is already in
        // the model, so a false result can leave a mixture of new and earlier values. The
        // bulls-eye option occurs as item 12 and again as item 24, and the later one wins. Any
        // change to this sequence has to be made in Write as well, or the following items,
        // including those that a sensor controller keeps behind these, are read from the wrong
        // place.
        return Flag(&ConfigModelC::SetUseDisplayMask) && Text([this](const StringC& s) { m_oModel.SetDisplayMask(s); }) &&
               Flag(&ConfigModelC::SetNextPointById) && Flag(&ConfigModelC::SetPosCheck) &&
               Real(&ConfigModelC::SetPosLimit) && Flag(&ConfigModelC::SetHtCheck) && Real(&ConfigModelC::SetHtLimit) &&
               Flag(&ConfigModelC::SetUseHeightOffset) && Real(&ConfigModelC::SetHeightOffset) &&
               Flag(&ConfigModelC::SetUseDesignHeight) && Flag(&ConfigModelC::SetDtmUse) &&
               Flag(&ConfigModelC::SetBullsEyeOption) && Flag(&ConfigModelC::SetStorePtIdMethod) && Prefix() &&
               Flag([this](long l) { m_oModel.SetStakeMode(l); }) && Flag(&ConfigModelC::SetOrientation) &&
               Text([this](const StringC& s) { m_oModel.SetOrientPointStake(s); }) &&
               Text([this](const StringC& s) { m_oModel.SetOrientPointStore(s); }) &&
               Text([this](const StringC& s) { m_oModel.SetOrientLineStake(s); }) &&
               Text([this](const StringC& s) { m_oModel.SetOrientLineStore(s); }) && Flag(&ConfigModelC::SetBeep) &&
               Flag(&ConfigModelC::SetBeepDistType) && Real(&ConfigModelC::SetBeepDist) &&
               Flag(&ConfigModelC::SetBullsEyeOption);
    }

private:
    // Serves the yes/no settings and also the small kind numbers. The stored unsigned short is
    // widened to long, so the setter gets a value from 0 to 65535.
    template <typename SetterT> bool Flag(SetterT fnSet)
    {
        // Counted before the read, so that the log names the item that failed, starting at 1. If
        // the position check cannot be read, the log says item 4, and items 1 to 3 have already
        // been applied.
        ++m_nPosition;
        unsigned short unValue = 0;
        if (!m_oArchive.ReadUShort(unValue))
        {
            return Damaged();
        }
        Apply(fnSet, static_cast<long>(unValue));
        return true;
    }
    template <typename SetterT> bool Real(SetterT fnSet)
    {
        ++m_nPosition;
        double dValue = 0.0;
        if (!m_oArchive.ReadDouble(dValue))
        {
            return Damaged();
        }
        Apply(fnSet, dValue);
        return true;
    }
    // Calls the setter directly instead of through Apply, so it takes a callable such as a lambda
    // but no member function pointer.
    template <typename SetterT> bool Text(SetterT fnSet)
    {
        ++m_nPosition;
        StringC strValue;
        if (!m_oArchive.ReadString(strValue))
        {
            return Damaged();
        }
        fnSet(strValue);
        return true;
    }
    bool Prefix()
    {
        ++m_nPosition;
        StringC strValue;
        if (!m_oArchive.ReadString(strValue))
        {
            return Damaged();
        }
        // The string itself was read, so a text that is not accepted costs only this one setting:
        // the default goes in and the reading continues with item 15.
        if (!IsAcceptedPrefix(strValue))
        {
            UTL_LOG(UTL::LOG_Error, "stake-out settings: item %d, the prefix or suffix, is damaged; its default is taken\n",
                    m_nPosition);
            m_oModel.SetPrefixorSuffixStr(ConfigModelC::GetDefaultPrefix());
            return true;
        }
        m_oModel.SetPrefixorSuffixStr(strValue);
        return true;
    }
    template <typename SetterT, typename T> void Apply(SetterT fnSet, T value)
    {
        // The choice has to be made at compile time: a member function pointer cannot be called
        // like a function, nor a lambda through ->* or .*, so only the fitting branch may be
        // compiled.
        if constexpr (std::is_member_function_pointer_v<SetterT>)
        {
            (m_oModel.*fnSet)(value);
        }
        else
        {
            fnSet(value);
        }
    }
    bool Damaged()
    {
        UTL_LOG(UTL::LOG_Error, "stake-out settings: item %d cannot be read; the items from there keep their values\n",
                m_nPosition);
        // The false travels through the calling method into the chain in Read and ends it there.
        return false;
    }

    ConfigSetArchiveC& m_oArchive;
    ConfigModelC& m_oModel;
    int m_nPosition = 0;
};

// An application may put pages of its own among the sensor's, before the orientation's.
short FindVisualAudioPage(const GUI::TabbedDialogC& oTabs)
{
    for (short nPage = 0; nPage < oTabs.GetPageCount(); ++nPage)
    {
        // Recognised by its type, so the result stays right when pages are inserted before it; -1
        // means that there is no such page.
        if (dynamic_cast<VisualAudioPageDialogC*>(oTabs.GetPage(nPage)) != nullptr)
        {
            return nPage;
        }
    }
    return -1;
}

// The counterpart of ArchiveReaderC::Read: item for item the same order and the same types.
void Write(ConfigSetArchiveC& oArchive, const ConfigModelC& oModel)
{
    // Narrowed to 16 bits, so a value comes back unchanged only if it lies between 0 and 65535.
    const auto Flag = [&oArchive](long lValue) { oArchive.WriteUShort(static_cast<unsigned short>(lValue)); };
    Flag(oModel.GetUseDisplayMask());
    oArchive.WriteString(oModel.GetDisplayMask());
    Flag(oModel.GetNextPointById());
    Flag(oModel.GetPosCheck());
    oArchive.WriteDouble(oModel.GetPosLimit());
    Flag(oModel.GetHtCheck());
    oArchive.WriteDouble(oModel.GetHtLimit());
    Flag(oModel.GetUseHeightOffset());
    oArchive.WriteDouble(oModel.GetHeightOffset());
    Flag(oModel.GetUseDesignHeight());
    Flag(oModel.GetDtmUse());
    Flag(oModel.GetBullsEyeOption());
    Flag(oModel.GetStorePtIdMethod());
    oArchive.WriteString(oModel.GetPrefixorSuffixStr());
    Flag(oModel.GetStakeMode());
    Flag(oModel.GetOrientation());
    oArchive.WriteString(oModel.GetOrientPointStake());
    oArchive.WriteString(oModel.GetOrientPointStore());
    oArchive.WriteString(oModel.GetOrientLineStake());
    oArchive.WriteString(oModel.GetOrientLineStore());
    Flag(oModel.GetBeep());
    Flag(oModel.GetBeepDistType());
    oArchive.WriteDouble(oModel.GetBeepDist());
    // The second entry of this option, which Read expects as its last item.
    Flag(oModel.GetBullsEyeOption());
}
} // namespace

// The framework's configuration controller offers F1 alone: there is no F5 to take away
// when a stake-out controller opens it.
ConfigControllerC::ConfigControllerC(long lApplType) : ABL::AppConfigControllerC(lApplType) {}

void ConfigControllerC::TakeModel(ConfigModelC* poModel, unsigned long ulConfigSet)
{
    // Number, version, name and type are set first, so that the framework gets a fully labelled
    // model from SetModel on.
    poModel->SetConfigNumber(ulConfigSet);
    poModel->SetVersionNumber(ConfigModelC::CONFIG_VERSION);
    poModel->SetName(StringC(APPL_TYPE, TOK_Title));
    poModel->SetApplType(APPL_TYPE);
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
        return;
    }
    // A model that is already loaded keeps its values, so handing it to a further controller does
    // not overwrite settings changed in the meantime.
    if (!poModel->IsLoaded())
    {
        ReloadConfigData();
    }
}

// To be called after TakeModel, because the pages are built with the model that the controller
// holds at this moment. The pages get the indexes 0 to 4 in the order they are added here, which
// puts the orientation page at 3, the value of PAGE_VisualAudio, as long as no application adds
// pages before it.
void ConfigControllerC::AddSensorPages(GeneralPageDialogC* poGeneral, VisualAudioPageDialogC* poVisualAudio)
{
    ConfigModelC* poModel = GetStakeoutConfigModel();
    GUI::TabbedDialogC* poTabs = GetTabbedDialog();
    poTabs->SetTitle(StringC(APPL_TYPE, TOK_Title));
    poTabs->AddPage(poGeneral, StringC(APPL_TYPE, TOK_General));
    poTabs->AddPage(new ChecksPageDialogC(APPL_TYPE, poModel), StringC(APPL_TYPE, TOK_Checks));
    poTabs->AddPage(new HeightsPageDialogC(APPL_TYPE, poModel), StringC(APPL_TYPE, TOK_Heights));
    poVisualAudio->SetConfigController(this);
    poTabs->AddPage(poVisualAudio, StringC(APPL_TYPE, TOK_VisualAudio));
    poTabs->AddPage(new ABL::AppConfigLogPageC(poModel), StringC(APPL_TYPE, TOK_Log));
}

ConfigModelC* ConfigControllerC::GetStakeoutConfigModel() const
{
    // Null both when there is no model and when the model is of another type.
    return dynamic_cast<ConfigModelC*>(GetConfigModel());
}

void ConfigControllerC::OnControllerActivated()
{
    ConfigModelC* poModel = GetStakeoutConfigModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Filling the pages may write settings back through their setters; with notification off, the
    // model's observers do not take that for changes by the user.
    poModel->SetNotifyEnabled(false);
    ABL::AppConfigControllerC::OnControllerActivated();
    // Switched on whatever the state was before; the flag does not nest.
    poModel->SetNotifyEnabled(true);
}

void ConfigControllerC::OnF1Pressed()
{
    GUI::TabbedDialogC* poTabs = GetTabbedDialog();
    const short nPage = poTabs == nullptr ? -1 : FindVisualAudioPage(*poTabs);
    auto* poPage = nPage < 0 ? nullptr : dynamic_cast<VisualAudioPageDialogC*>(poTabs->GetPage(nPage));
    if (poPage == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    long lKind = 0;
    // The kind that the page reports decides what follows on a refusal: kind 5 takes label 78,
    // kind 2 takes 77. In that case the framework's F1 handling is not reached.
    if (poPage->ValidateOrientation(lKind))
    {
        ABL::AppConfigControllerC::OnF1Pressed();
        return;
    }
    // A line is missing for the line kinds, a point for the others.
    const unsigned long ulLabel = lKind == 5 || lKind == 6 ? 78 : 77;
    ABL::MessageBoxC oMessage(0, 5205, 0, 5205, GUI::MessageDialogC::BTN_Ok);
    // The message names what is missing, and what to choose.
    oMessage.AddArgument(StringC(10005, ulLabel));
    oMessage.AddArgument(StringC(10005, ulLabel));
    oMessage.Run();
    // The page is brought to the front first, so that the field to be corrected is on the visible
    // page when it gets the focus.
    poTabs->SetActivePage(nPage);
    poPage->FocusOrientationRef(lKind);
}

bool ConfigControllerC::ReadConfigData(long lSection, ConfigSetArchiveC* poArchive)
{
    ConfigModelC* poModel = GetStakeoutConfigModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Further sections hold nothing for this class; section 2, for instance, reports success and
    // leaves the model as it is.
    if (lSection > 1)
    {
        return true;
    }
    // Without an archive there is nothing to read, so the model starts from the defaults, and that
    // counts as success.
    if (poArchive == nullptr)
    {
        poModel->SetDefaults();
        return true;
    }
    return ArchiveReaderC(*poArchive, *poModel).Read();
}

bool ConfigControllerC::AcceptsConfigVersion(long, ConfigSetArchiveC* poArchive, unsigned long ulStoredVersion,
                                             unsigned long)
{
    if (GetStakeoutConfigModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Only the exact version is accepted, neither an older nor a newer one, because the items can
    // be told apart by their position alone.
    return poArchive != nullptr && ulStoredVersion == ConfigModelC::CONFIG_VERSION;
}

bool ConfigControllerC::StoreConfigData(long lSection, ConfigSetArchiveC* poArchive)
{
    const ConfigModelC* poModel = GetStakeoutConfigModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // For another section, or without an archive, nothing is written and the result is still true.
    if ((lSection == 0 || lSection == 1) && poArchive != nullptr)
    {
        Write(*poArchive, *poModel);
    }
    return true;
}
} // namespace STO
