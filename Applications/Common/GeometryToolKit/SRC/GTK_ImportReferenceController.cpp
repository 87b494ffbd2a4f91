/*
 * Runs the import of a reference on F1: it checks that the dialog has a choice, builds the
 * geometry in the model, and then either ends there or stores it in the target job. The dialog and
 * this controller share the model, which carries the source, the open job, its coordinate system
 * and the built reference. Building must come before storing, and after a successful store the
 * user may go round again with the same dialog.
 */
#include "GTK_ImportReferenceController.h"

#include "GTK_ImportReferenceDialog.h"
#include "GTK_Model.h"
#include "GTK_ReferenceGeometry.h"

#include "ABL/AppSystemInfoC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/ReportDbError.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbJobC.h"
#include "UTL/Report.h"

namespace GTK
{
namespace
{
constexpr long TEXT_MODULE_Toolkit = 10010;
constexpr unsigned long TOK_TITLE = 8669;
constexpr unsigned long K_CONT_TOK = 5459;
constexpr long KIND_Info = 1;
constexpr long KIND_Question = 2;
constexpr long BUTTONS_Ok = 2;
constexpr long BUTTONS_Question = 12;
constexpr long NO_DEFAULT = -1;
constexpr long ANSWER_Yes = 4;
constexpr long MSG_NO_REFERENCE = 8055;
constexpr unsigned long TOK_NO_REFERENCE = 9169;
constexpr long MSG_COORD_SYSTEM = 8053;
constexpr unsigned long TOK_COORD_SYSTEM = 8685;
constexpr long MSG_HEIGHTS_OF_POINTS = 8092;
constexpr unsigned long TOK_HEIGHTS_OF_POINTS = 8673;
constexpr long MSG_HEIGHTS = 8093;
constexpr unsigned long TOK_HEIGHTS = 8681;
constexpr long MSG_STORED = 8095;
constexpr unsigned long TOK_STORED = 8703;
constexpr unsigned long TOK_STORED_RENAMED = 10699;

// Arguments reach the box in the order of the vector, so a text with two names depends on the
// caller's order: the reference's own name first, the stored one second.
long Show(long lKind, long lNumber, unsigned long ulToken, long lButtons, const std::vector<StringC>& vecArguments = {})
{
    ABL::MessageBoxC oBox(lKind, lNumber, TEXT_MODULE_Toolkit, ulToken, lButtons, NO_DEFAULT);
    for (const StringC& strArgument : vecArguments)
    {
        oBox.AddArgument(strArgument);
    }
    return oBox.Run();
}
} // namespace

GtkImportReferenceControllerC::GtkImportReferenceControllerC(GtkModelC* poModel)
{
    SetTitle(StringC(0, TOK_TITLE));
    SetModel(poModel);
    AddDialog(DLG_Import, new GtkImportReferenceDialogC(poModel), true);
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_CONT_TOK));
}

bool GtkImportReferenceControllerC::SetModel(GUI::ModelC* poModel)
{
    // A model of another type is refused before the base class sees it, so the model set earlier
    // stays in place.
    if (dynamic_cast<GtkModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ControllerC::SetModel(poModel);
}

GtkModelC* GtkImportReferenceControllerC::GetGtkModel() const
{
    auto* poModel = dynamic_cast<GtkModelC*>(GetModel());
    UTL_VERIFY(0 != poModel);
    return poModel;
}

GtkImportReferenceDialogC* GtkImportReferenceControllerC::GetImportDialog() const
{
    return dynamic_cast<GtkImportReferenceDialogC*>(GetDialog(DLG_Import));
}

void GtkImportReferenceControllerC::OnF1Pressed()
{
    GtkModelC* poModel = GetGtkModel();
    GtkImportReferenceDialogC* poDialog = GetImportDialog();
    if (poModel == nullptr || poDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (poModel->m_nImportDataSource == DSC_RoadPwk)
    {
        // The file choosers announce nothing when they close: the lines are read now.
        poDialog->OnPwkFileChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, 0);
    }
    // Asked only after the PWK files were read above, because that handler is what sets the
    // dialog's flag for this source.
    if (!poDialog->IsReferenceSelected())
    {
        Show(KIND_Info, MSG_NO_REFERENCE, TOK_NO_REFERENCE, BUTTONS_Ok);
        return;
    }
    const ABL::JobHelperC::JobUsageE eUsage = poModel->m_eJobUsage;
    UTL_VERIFY(eUsage == ABL::JobHelperC::JUT_Undefined || eUsage == ABL::JobHelperC::JUT_MeasJob ||
               eUsage == ABL::JobHelperC::JUT_DataJob);
    if (!BuildReference(*poModel))
    {
        return;
    }
    // Remembered only once the reference is built, so a stopped build leaves the saved source of
    // the last import as it was.
    poDialog->ApplyChoices();
    // Without a target job the reference stays in the model and nothing is stored, so the stored
    // name is not touched on this path.
    if (eUsage == ABL::JobHelperC::JUT_Undefined)
    {
        CloseImport(*poModel);
        return;
    }
    if (!StoreReference(*poModel))
    {
        return;
    }
    const StringC strName = poModel->m_poReference->GetName();
    // The target job can return a name other than the reference's own. Names differing only in
    // case count as the same and get the shorter message; otherwise both names are shown.
    const bool bSameName = m_strStoredName.CompareNoCase(strName) == 0;
    const long lAnswer = bSameName ? Show(KIND_Question, MSG_STORED, TOK_STORED, BUTTONS_Question, {m_strStoredName})
                                   : Show(KIND_Question, MSG_STORED, TOK_STORED_RENAMED, BUTTONS_Question,
                                          {strName, m_strStoredName});
    // Only yes imports another; no, and a box left unanswered, end the import.
    if (lAnswer != ANSWER_Yes)
    {
        CloseImport(*poModel);
    }
}

bool GtkImportReferenceControllerC::BuildReference(GtkModelC& oModel)
{
    // PWK files belong to no job, so neither the coordinate system check nor the question about
    // heights applies to them.
    if (oModel.m_nImportDataSource == DSC_RoadPwk)
    {
        return oModel.CreateReferenceFromPwkFiles();
    }
    const int nCoordSys = oModel.m_nControlJobCoordSys;
    // The systems are compared only when a target job is in use. A source job with no system or
    // with WGS84 passes; any other must match the active system's name, ignoring case. A source in
    // "A" with "B" active stops here with a message.
    if (oModel.m_eJobUsage != ABL::JobHelperC::JUT_Undefined && nCoordSys != ODM::DbJobC::CS_None &&
        nCoordSys != ODM::DbJobC::CS_WGS84 &&
        oModel.m_strControlJobCoordSys.CompareNoCase(ABL::AppSystemInfoC::Instance()->GetActiveCoordSystemName()) != 0)
    {
        Show(KIND_Info, MSG_COORD_SYSTEM, TOK_COORD_SYSTEM, BUTTONS_Ok);
        return false;
    }
    // The reference the line shows, built anew.
    oModel.DeleteReferenceGeometry();
    GetImportDialog()->OnReferenceChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, 0);
    // The handler returns early when no database is open or the name is not found, and then there
    // may be no reference to go on with.
    if (oModel.m_poReference == nullptr)
    {
        return false;
    }
    // Only 2D lines and areas that carry heights raise the question. Yes converts the reference
    // and stops the import if that fails; any other answer keeps it 2D and goes on.
    const int nType = oModel.m_poReference->GetReferenceType();
    if ((nType == RT_Line2D || nType == RT_Area2D) && oModel.m_poReference->HasHeights())
    {
        const bool bFromPoints = oModel.m_poReference->IsFromJobPoints();
        const long lAnswer = Show(KIND_Question, bFromPoints ? MSG_HEIGHTS_OF_POINTS : MSG_HEIGHTS,
                                  bFromPoints ? TOK_HEIGHTS_OF_POINTS : TOK_HEIGHTS, BUTTONS_Question);
        if (lAnswer == ANSWER_Yes && !oModel.MakeReference3D())
        {
            return false;
        }
    }
    return true;
}

bool GtkImportReferenceControllerC::StoreReference(GtkModelC& oModel)
{
    if (oModel.m_poReference == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    ABL::JobHelperC oTarget;
    if (!oTarget.Open(oModel.m_eJobUsage))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const ODM::DbObjectC oLine = oModel.StoreReferenceGeometry(oTarget.GetDatabase(), true, false);
    if (oLine.IsNull())
    {
        return false;
    }
    // The own name is the fallback: the stored feature's name replaces it when the feature loads.
    // A database error here is reported, but the reference is already stored, so the result stays
    // true.
    m_strStoredName = oModel.m_poReference->GetName();
    try
    {
        ABL::DbTransactionC oTransaction(1, 0);
        ODM::DbFeatureC oFeature;
        if (oTarget.GetDatabase()->LoadFeature(oLine, oFeature))
        {
            m_strStoredName = oFeature.GetName();
        }
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
    }
    return true;
}

void GtkImportReferenceControllerC::CloseImport(GtkModelC& oModel)
{
    if (!Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
    // The source job stays open while imports are repeated; it is closed and taken from the model
    // only when the import ends.
    oModel.m_oJobHelper.Close();
    oModel.SetDatabase(nullptr);
}
} // namespace GTK
