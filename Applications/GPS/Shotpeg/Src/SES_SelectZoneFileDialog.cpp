/*
 * Lets the user choose a zone file or a shapefile and previews its zone count and description.
 * Both pickers are created at the start, but only one is in the dialog while m_poHiddenPicker owns
 * the other; a change of type swaps them. A new file or a completed swap leads to OnFileChanged,
 * which reads the file's summary, then fills the info lines from the shared model and offers F4,
 * or clears the lines and withdraws the key. The controller's key handling relies on the file,
 * type and device reported here.
 */
#include "SES_SelectZoneFileDialog.h"

#include "ABL/AppSystemInfoC.h"
#include "GTK_FileComboBox.h"
#include "GTK_FileComboLine.h"
#include "GUI/BusyScopeC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/ControllerC.h"
#include "SES_ConfigModel.h"
#include "SES_ShotpegModel.h"
#include "SES_ZonesDataFile.h"
#include "UTL/Report.h"

namespace SES
{
namespace
{
constexpr long DIALOG_NUMBER = 691;
constexpr unsigned long TOK_Title = 5;
constexpr unsigned long TOK_ShapefileTitle = 6;
constexpr unsigned long TOK_File = 8;
constexpr unsigned long TOK_ZoneCount = 10;
constexpr unsigned long TOK_Description = 11;
constexpr unsigned long TOK_ZoneFileTitle = 82;
constexpr unsigned long TOK_FileType = 83;
constexpr unsigned long TOK_ZoneFile = 84;
constexpr unsigned long TOK_Shapefile = 85;
constexpr const wchar_t* ZONE_FOLDER = L"DATA\\ZONE";
// Characters per description line; the two lines together show at most 32.
constexpr size_t DESCRIPTION_LINE = 16;
constexpr unsigned long TOK_Zones = 5021;

GTK::GtkFileComboLineC* NewPicker(long lId, short nDevice, const wchar_t* pszExtension, const wchar_t* pszCopy,
                                  unsigned long ulTitle)
{
    auto* poPicker = new GTK::GtkFileComboLineC(static_cast<unsigned long>(nDevice), StringC(ZONE_FOLDER),
                                                StringC(pszExtension), StringC(L"*"));
    poPicker->SetId(lId);
    // A shapefile is a set of files: the shp geometry is of little use without its shx index and
    // dbf attributes, so a copy has to take them along.
    poPicker->SetCopyExtensions(StringC(pszCopy));
    poPicker->SetTitle(StringC(ConfigModelC::APPL_TYPE, ulTitle));
    poPicker->SetLabel(ConfigModelC::APPL_TYPE, TOK_File);
    poPicker->SetAllowDelete(false);
    poPicker->SetShowExtensions(false);
    // Gives the user a way to choose no file, which GetSelectedFile reports as the none text.
    poPicker->SetNoneEntry(true);
    return poPicker;
}

// A label token of 0 means a line without a label, as used for the second description line. These
// lines only display, so they cannot take the focus.
GUI::ComboLineCtrlC* NewInfoLine(long lId, short nType, unsigned long ulLabel)
{
    auto* poLine = new GUI::ComboLineCtrlC(nType, lId);
    if (ulLabel != 0)
        poLine->SetLabel(ConfigModelC::APPL_TYPE, ulLabel);
    else
        poLine->ShowLabel(false);
    poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    return poLine;
}
} // namespace

// The model must not be null, as the initializers already read the stored device from it. The
// controls are only created here; OnDialogCreated adds them, and until then this object owns them.
SelectZoneFileDialogC::SelectZoneFileDialogC(ShotpegModelC* poModel)
    : m_pZoneFileType(new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, LINE_ZoneFileType)),
      m_poZonePicker(NewPicker(LINE_ZoneFile, poModel->m_eZoneFileDevice, L"lzo", L"lzo", TOK_ZoneFileTitle)),
      m_poShapePicker(NewPicker(LINE_Shapefile, poModel->m_eZoneFileDevice, L"shp", L"shp shx dbf", TOK_ShapefileTitle)),
      m_poZoneCount(NewInfoLine(LINE_ZoneCount, GUI::ComboLineCtrlC::IC_Integer, TOK_ZoneCount)),
      m_poDescription1(NewInfoLine(LINE_Description1, GUI::ComboLineCtrlC::IC_String, TOK_Description)),
      m_poDescription2(NewInfoLine(LINE_Description2, GUI::ComboLineCtrlC::IC_String, 0)),
      m_oTypeObserver(this, &SelectZoneFileDialogC::OnZoneFileTypeChanged),
      m_oFileObserver(this, &SelectZoneFileDialogC::OnFileChanged)
{
    SetModel(poModel);
    SetTitle(StringC(ConfigModelC::APPL_TYPE, TOK_Title));
    SetHelpId(DIALOG_NUMBER);
    m_pZoneFileType->SetLabel(ConfigModelC::APPL_TYPE, TOK_FileType);
    GUI::ComboBoxDynCtrlC* poTypes = m_pZoneFileType->GetComboBoxInputCtrl();
    // The entries carry the model's own type values as ids, so the selected id can be compared
    // with them directly.
    poTypes->AddItem(StringC(ConfigModelC::APPL_TYPE, TOK_Shapefile), ShotpegModelC::ZONE_FILE_TYPE_Shapefile);
    poTypes->AddItem(StringC(ConfigModelC::APPL_TYPE, TOK_ZoneFile), ShotpegModelC::ZONE_FILE_TYPE_Zones);
}

// m_poActivePicker tells who owns the controls: once it is set, the dialog has the added ones and
// m_poHiddenPicker the other picker; while it is null, all six are deleted here.
SelectZoneFileDialogC::~SelectZoneFileDialogC()
{
    if (m_poActivePicker != nullptr)
        m_poActivePicker->GetSubject().Detach(&m_oFileObserver);
    // Not yet in the dialog: the dialog has not been set up.
    if (m_poActivePicker == nullptr)
    {
        delete m_pZoneFileType;
        delete m_poZonePicker;
        delete m_poShapePicker;
        delete m_poZoneCount;
        delete m_poDescription1;
        delete m_poDescription2;
    }
}

ShotpegModelC* SelectZoneFileDialogC::GetShotpegModel() const
{
    return dynamic_cast<ShotpegModelC*>(GetModel());
}

void SelectZoneFileDialogC::OnDialogCreated()
{
    ShotpegModelC* poModel = GetShotpegModel();
    // An active picker shows that the setup has already run; a second pass would add the same
    // controls again.
    if (poModel == nullptr || m_poActivePicker != nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const bool bZoneFile = poModel->m_eZoneFileType == ShotpegModelC::ZONE_FILE_TYPE_Zones;
    m_poActivePicker = bZoneFile ? m_poZonePicker : m_poShapePicker;
    // The picker that is not added still needs an owner, so that it is kept for a swap and freed
    // with the dialog.
    m_poHiddenPicker.reset(bZoneFile ? m_poShapePicker : m_poZonePicker);
    AddCtrl(m_pZoneFileType);
    AddSpacer();
    AddCtrl(m_poActivePicker);
    AddCtrl(m_poZoneCount);
    AddCtrl(m_poDescription1);
    AddCtrl(m_poDescription2);
    m_pZoneFileType->GetSubject().Attach(&m_oTypeObserver);
    m_poActivePicker->GetSubject().Attach(&m_oFileObserver);
    // The active picker already fits this type, so if the selection is reported as a change,
    // OnZoneFileTypeChanged finds nothing to swap and returns.
    if (!m_pZoneFileType->GetComboBoxInputCtrl()->SetSelectedId(poModel->m_eZoneFileType))
        UTL_ASSERT_TEXT("m_pZoneFileType->GetComboBoxInputCtrl()->SetSelectedId((short)pModel->m_eZoneFileType)");
    for (GTK::GtkFileComboLineC* poPicker : {m_poZonePicker, m_poShapePicker})
    {
        // Both pickers get the stored name, so the hidden one is prepared too, should the type be
        // changed.
        poPicker->SetPreselectedName(poModel->m_strZoneFile);
        if (poPicker->GetFileBox()->GetListIterator() != nullptr)
            poPicker->GetFileBox()->InitSelection();
    }
    // Called directly, so the info lines are filled even if nothing above reported a change. The
    // second argument is ignored, which is why one line id serves for either picker.
    OnFileChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, LINE_ZoneFile);
}

void SelectZoneFileDialogC::OnDialogActivated()
{
    GUI::StandardDialogC::OnDialogActivated();
    // The summary is read again whenever the dialog becomes active. This also brings F4 into line
    // with the file, as a call made while the controller was inactive could not set the key.
    if (m_poActivePicker != nullptr)
        OnFileChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, m_poActivePicker->GetId());
}

bool SelectZoneFileDialogC::IsShownController() const
{
    const GUI::ControllerC* poController = GetController();
    return poController != nullptr && poController->IsActive();
}

void SelectZoneFileDialogC::OfferF4(bool bOffered)
{
    GUI::ControllerC* poController = GetController();
    // While the controller is not active, its function keys are left as they are.
    if (poController == nullptr || !IsShownController())
        return;
    if (bOffered)
    {
        GUI::FKeyDef oKey;
        oKey.strLable = StringC(0, TOK_Zones);
        poController->SetFunctionKey(GUI::FKEY_F4, oKey);
    }
    else
        poController->ClearFunctionKey(GUI::FKEY_F4);
}

void SelectZoneFileDialogC::OnFileChanged(long lEventId, long)
{
    ShotpegModelC* poModel = GetShotpegModel();
    if (lEventId != GUI::BaseCtrlC::EVT_ChoiceChanged || poModel == nullptr || m_poActivePicker == nullptr)
        return;
    // The choice is committed before GetSelectedFile asks for it, so that the path read belongs to
    // the new entry.
    m_poActivePicker->GetFileBox()->CommitSelection();
    const StringC strFile = GetSelectedFile();
    bool bRead = false;
    // With no file chosen nothing is read, and bRead stays false so that the lines are cleared.
    if (strFile != GTK::GtkFileComboLineC::GetNoneText() && !strFile.IsEmpty())
    {
        const GUI::BusyScopeC oBusy(1);
        bRead = GetSelectedType() == ShotpegModelC::ZONE_FILE_TYPE_Shapefile
                    ? ZonesDataFileC::Instance()->ReadShapefileInfo(strFile, false)
                    : ZonesDataFileC::Instance()->ReadZoneFileInfo(strFile, false);
    }
    if (bRead)
        UpdateCtrls();
    else
        ClearInfo();
}

void SelectZoneFileDialogC::OnZoneFileTypeChanged(long lEventId, long)
{
    if (lEventId != GUI::BaseCtrlC::EVT_ChoiceChanged || m_poActivePicker == nullptr)
        return;
    GTK::GtkFileComboLineC* poNew =
        GetSelectedType() == ShotpegModelC::ZONE_FILE_TYPE_Shapefile ? m_poShapePicker : m_poZonePicker;
    if (poNew == m_poActivePicker)
        return;
    // The observer has to follow the visible picker. It is attached again below whether or not the
    // swap worked: to the new picker, or back to the old one.
    m_poActivePicker->GetSubject().Detach(&m_oFileObserver);
    GTK::GtkFileComboLineC* poOld = m_poActivePicker;
    if (ReplaceCtrl(poOld, m_poHiddenPicker.get()))
    {
        // The dialog now has the formerly hidden picker, so ownership is given up before reset
        // takes the old one. A reset alone would delete the control just put on the page.
        m_poHiddenPicker.release();
        m_poHiddenPicker.reset(poOld);
        m_poActivePicker = poNew;
    }
    m_poActivePicker->GetSubject().Attach(&m_oFileObserver);
    OnFileChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, m_poActivePicker->GetId());
}

void SelectZoneFileDialogC::UpdateCtrls()
{
    const ShotpegModelC* poModel = GetShotpegModel();
    if (poModel == nullptr || m_poActivePicker == nullptr)
        return;
    m_poZoneCount->GetIntegerInputCtrl()->SetValue(static_cast<double>(poModel->m_nZoneCount));
    const std::wstring strDescription = poModel->m_strZoneFileDescription.GetWStr();
    m_poDescription1->GetStringInputCtrl()->SetString(StringC(strDescription.substr(0, DESCRIPTION_LINE).c_str()));
    std::wstring strSecond = L" ";
    // A description of 20 characters puts 16 on the first line and 4 on the second, padded with 12
    // blanks. Up to 16 characters leave the second line a single blank, and anything past 32 is
    // not shown.
    if (strDescription.size() > DESCRIPTION_LINE)
    {
        strSecond = strDescription.substr(DESCRIPTION_LINE, DESCRIPTION_LINE);
        strSecond.resize(DESCRIPTION_LINE, L' ');
    }
    m_poDescription2->GetStringInputCtrl()->SetString(StringC(strSecond.c_str()));
    OfferF4(true);
}

void SelectZoneFileDialogC::ClearInfo()
{
    // Empty rather than 0, so that a file that was not read does not look like one without zones.
    m_poZoneCount->GetIntegerInputCtrl()->SetEmpty();
    m_poDescription1->GetStringInputCtrl()->SetString(StringC());
    m_poDescription2->GetStringInputCtrl()->SetString(StringC());
    OfferF4(false);
}

// Three results are possible: an empty string before the dialog is set up, the none text when no
// file is chosen or the picker has no file box, and otherwise the full path. Callers compare with
// the none text before they treat the result as a path.
StringC SelectZoneFileDialogC::GetSelectedFile() const
{
    if (m_poActivePicker == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return StringC();
    }
    const GTK::GtkFileComboBoxC* poBox = m_poActivePicker->GetFileBox();
    if (poBox == nullptr || poBox->IsNoneChosen())
        return GTK::GtkFileComboLineC::GetNoneText();
    return m_poActivePicker->GetSelectedFilePath();
}

unsigned long SelectZoneFileDialogC::GetDevice() const
{
    if (m_poActivePicker == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return 0;
    }
    return m_poActivePicker->GetFileBox()->GetMemoryDevice();
}

// Falls back to the shapefile type when the type line has no combo box.
short SelectZoneFileDialogC::GetSelectedType() const
{
    const GUI::ComboBoxDynCtrlC* poTypes = m_pZoneFileType->GetComboBoxInputCtrl();
    if (poTypes == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return ShotpegModelC::ZONE_FILE_TYPE_Shapefile;
    }
    return poTypes->GetSelectedId();
}
} // namespace SES
