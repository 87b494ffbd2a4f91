/*
 * Moves the alignment editor's settings between its config model and a configuration set, and
 * shows them on a screen of two tabbed pages. The constructor ties the editor model's config model
 * to this controller, and reading and writing then fetch it back through GetOwnConfigModel. The
 * set is a plain sequence of values without names, so ReadItems and WriteItems have to list the
 * items in the same order and with the same types. F5 takes the same path as a set that cannot be
 * read: ReadConfigData without an archive.
 */
#include "CVE_ConfigController.h"

#include "CVE_AdvancedDialog.h"
#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "CVE_QualityDialog.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/TabbedDialogC.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long K_DEFAULT_TOK = 5591;
constexpr unsigned long TOK_QualityPage = 333;
constexpr unsigned long TOK_AdvancedPage = 332;
constexpr unsigned long FIRST_VERSION_WITH_PI_SWITCHES = 2;

// The && chain stops at the first item that fails, and the items after it keep what the model
// held. The caller must therefore not use the model as it stands after false. The PI design
// switches are expected here unconditionally, which is the layout StoreConfigData writes.
bool ReadItems(ConfigSetArchiveC& oArchive, ConfigModelC& oConfig)
{
    bool bRead = oArchive.ReadLong(oConfig.m_nDesignDevice) && oArchive.ReadString(oConfig.m_strDesignFile) &&
                 oArchive.ReadLong(oConfig.m_nRoadJobDevice) && oArchive.ReadString(oConfig.m_oRoadJob) &&
                 oArchive.ReadShort(oConfig.m_nQualityChecks) && oArchive.ReadDouble(oConfig.m_dHzCheckTolerance) &&
                 oArchive.ReadDouble(oConfig.m_dVtCheckTolerance) && oArchive.ReadShort(oConfig.m_nVtInputMode) &&
                 oArchive.ReadBool(oConfig.m_bVtPIDesign) && oArchive.ReadBool(oConfig.m_bHzPIDesign) &&
                 oArchive.ReadBool(oConfig.m_bConfirmEndPoint);
    for (short& nMethod : oConfig.m_anInputMethods)
    {
        bRead = bRead && oArchive.ReadShort(nMethod);
    }
    bRead = bRead && oArchive.ReadShort(oConfig.m_nTask) && oArchive.ReadShort(oConfig.m_nConversionMode) &&
           oArchive.ReadShort(oConfig.m_nDesignKind) && oArchive.ReadShort(oConfig.m_nVertexInput) &&
           oArchive.ReadDouble(oConfig.m_dViewScale) && oArchive.ReadUShort(oConfig.m_nLayerChoice) &&
           oArchive.ReadShort(oConfig.m_nVtElementChoice) && oArchive.ReadShort(oConfig.m_nExportFormat) &&
           oArchive.ReadShort(oConfig.m_nExportDevice) && oArchive.ReadString(oConfig.m_strExport1) &&
           oArchive.ReadString(oConfig.m_strExport2) && oArchive.ReadString(oConfig.m_strExport3) &&
           oArchive.ReadString(oConfig.m_strExport4);
    // A scale the view cannot halve or double back into its bounds (none, or below zero) is
    // no setting of ours.
    const double dScale = oConfig.m_dViewScale;
    // Written as a negated range test so that a NaN, for which both comparisons are false, is
    // caught too. A stored 0 or 100 becomes 1.0, while 1/64 and 64 themselves pass. Only the scale
    // is replaced: the read still counts as good and the other items stay.
    if (bRead && !(dScale >= ConfigModelC::MIN_VIEW_SCALE && dScale <= ConfigModelC::MAX_VIEW_SCALE))
    {
        UTL_LOG(1, "alignment editor view scale %g out of range, default taken", dScale);
        oConfig.m_dViewScale = ConfigModelC::DEFAULT_VIEW_SCALE;
    }
    return bRead;
}

// Counterpart of ReadItems: an item added, dropped or moved here must change there in the same
// way, or every later value is read from the wrong place.
bool WriteItems(ConfigSetArchiveC& oArchive, const ConfigModelC& oConfig, bool bPISwitches)
{
    bool bWritten = oArchive.WriteLong(oConfig.m_nDesignDevice) && oArchive.WriteString(oConfig.m_strDesignFile) &&
                    oArchive.WriteLong(oConfig.m_nRoadJobDevice) && oArchive.WriteString(oConfig.m_oRoadJob) &&
                    oArchive.WriteShort(oConfig.m_nQualityChecks) &&
                    oArchive.WriteDouble(oConfig.m_dHzCheckTolerance) &&
                    oArchive.WriteDouble(oConfig.m_dVtCheckTolerance) && oArchive.WriteShort(oConfig.m_nVtInputMode);
    // Without the switches the end point confirmation directly follows the vertical input mode.
    if (bPISwitches)
    {
        bWritten = bWritten && oArchive.WriteBool(oConfig.m_bVtPIDesign) && oArchive.WriteBool(oConfig.m_bHzPIDesign);
    }
    bWritten = bWritten && oArchive.WriteBool(oConfig.m_bConfirmEndPoint);
    for (const short nMethod : oConfig.m_anInputMethods)
    {
        bWritten = bWritten && oArchive.WriteShort(nMethod);
    }
    return bWritten && oArchive.WriteShort(oConfig.m_nTask) && oArchive.WriteShort(oConfig.m_nConversionMode) &&
           oArchive.WriteShort(oConfig.m_nDesignKind) && oArchive.WriteShort(oConfig.m_nVertexInput) &&
           oArchive.WriteDouble(oConfig.m_dViewScale) && oArchive.WriteUShort(oConfig.m_nLayerChoice) &&
           oArchive.WriteShort(oConfig.m_nVtElementChoice) && oArchive.WriteShort(oConfig.m_nExportFormat) &&
           oArchive.WriteShort(oConfig.m_nExportDevice) && oArchive.WriteString(oConfig.m_strExport1) &&
           oArchive.WriteString(oConfig.m_strExport2) && oArchive.WriteString(oConfig.m_strExport3) &&
           oArchive.WriteString(oConfig.m_strExport4);
}
} // namespace

ConfigControllerC::ConfigControllerC(GUI::ApplicationC* poApplication, CVEditorModelC* poModel)
    : ABL::AppConfigControllerC(ConfigModelC::APPL_TYPE), m_pCVEModel(poModel)
{
    (void)poApplication;
    // Each early return leaves the controller without pages and with m_poAdvancedPage null, which
    // is why OnControllerActivated tests that pointer.
    if (m_pCVEModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (m_pCVEModel->GetConfigModel() == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_pCVEModel->GetConfigModel()");
        return;
    }
    // The model must be set before anything is loaded, because ReadConfigData finds its target
    // through GetModel.
    if (!SetModel(m_pCVEModel->GetConfigModel()))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ConfigModelC* poConfig = m_pCVEModel->GetConfigModel();
    // A model that is loaded already is not read again, so changes made since then survive opening
    // this screen.
    if (!poConfig->IsLoaded())
    {
        ReloadConfigData();
    }
    m_poAdvancedPage = new AdvancedDialogC(poConfig);
    GetTabbedDialog()->SetTitle(poConfig->GetName());
    GetTabbedDialog()->AddPage(new QualityDialogC(poConfig), StringC(ConfigModelC::APPL_TYPE, TOK_QualityPage));
    GetTabbedDialog()->AddPage(m_poAdvancedPage, StringC(ConfigModelC::APPL_TYPE, TOK_AdvancedPage));
    SetFunctionKey(GUI::FKEY_F1, {StringC(0, K_CONT_TOK), 0xFFFF, true, this});
    SetFunctionKey(GUI::FKEY_F5, {StringC(0, K_DEFAULT_TOK), 0xFFFF, true, this});
    // This screen is what SHIFT F2 opens.
    SetFunctionKey(GUI::FKEY_SHIFT_F2, {StringC(), 0xFFFF, false, this});
}

ConfigModelC* ConfigControllerC::GetOwnConfigModel() const
{
    // Gives null when no model is set or it is of another type; the methods that read or write the
    // settings check for that.
    return dynamic_cast<ConfigModelC*>(GetModel());
}

bool ConfigControllerC::ReadConfigData(long lKind, ConfigSetArchiveC* poArchive)
{
    ConfigModelC* poConfig = GetOwnConfigModel();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("pConfigModel!=0");
        return false;
    }
    // Other kinds hold nothing of this editor, so they count as read and the model is left alone.
    if (lKind != CFG_KIND_Settings)
    {
        return true;
    }
    // Items read before a failure would mix the stored settings with whatever the model
    // held; the defaults are at least consistent.
    if (poArchive == nullptr || !ReadItems(*poArchive, *poConfig))
    {
        if (poArchive != nullptr)
        {
            UTL_LOG(1, "alignment editor settings unreadable, defaults taken");
        }
        poConfig->SetDefaults();
    }
    return true;
}

bool ConfigControllerC::StoreConfigData(long lKind, ConfigSetArchiveC* poArchive)
{
    const ConfigModelC* poConfig = GetOwnConfigModel();
    // Nothing to store is a success, not an error.
    if (lKind != CFG_KIND_Settings || poArchive == nullptr || poConfig == nullptr)
    {
        return true;
    }
    return WriteItems(*poArchive, *poConfig, true);
}

bool ConfigControllerC::WriteConfigDataForVersion(long lKind, ConfigSetArchiveC* poArchive, unsigned long ulVersion)
{
    ConfigModelC* poConfig = GetOwnConfigModel();
    if (poConfig == nullptr)
    {
        return false;
    }
    if (poArchive == nullptr)
    {
        poConfig->SetDefaults();
        return false;
    }
    if (lKind != CFG_KIND_Settings)
    {
        return true;
    }
    // Version 1 gets the set without the two PI switches, version 2 and later the full sequence
    // that StoreConfigData writes.
    return WriteItems(*poArchive, *poConfig, ulVersion >= FIRST_VERSION_WITH_PI_SWITCHES);
}

bool ConfigControllerC::StoreIfModified()
{
    ConfigModelC* poConfig = GetOwnConfigModel();
    if (poConfig == nullptr || !poConfig->IsModified())
    {
        return true;
    }
    poConfig->SetModified(false);
    // The overload without arguments comes from the base class; the using declaration in the class
    // keeps it visible beside the override.
    return StoreConfigData();
}

void ConfigControllerC::OnControllerActivated()
{
    if (m_poAdvancedPage != nullptr && m_pCVEModel != nullptr)
    {
        // Passed on at every activation, because the design state can have changed since the pages
        // were built.
        m_poAdvancedPage->SetCurrentTask(m_pCVEModel->m_eDesignState);
    }
    ABL::AppConfigControllerC::OnControllerActivated();
}

void ConfigControllerC::OnF5Pressed()
{
    // The defaults go straight into the config model, not just into the controls, so the pages
    // have to be refreshed from it afterwards.
    ReadConfigData(CFG_KIND_Settings, nullptr);
    if (GUI::TabbedDialogC* poTabs = GetTabbedDialog())
    {
        poTabs->UpdateCtrls();
    }
}
} // namespace CVE
