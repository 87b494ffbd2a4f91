/*
 * Enters a new point on two pages, one for id and coordinates and one for the code, and stores it
 * in the job. Setup builds the pages and proposes the id held by the point id model. F1 first
 * copies the id from its line with PrepareStore, then StorePoint checks the input and writes the
 * point. After a successful store the id model moves on to the next free id. Either page may be
 * taken out of the dialog, so lines are looked up through Line, which can return null.
 */
#include "ABL/DMPointNewControllerC.h"

#include "ABL/DMPointNewModelC.h"
#include "ABL/IdGeneratorC.h"
#include "ABL/MessageC.h"
#include "ABL/PointIdModelC.h"
#include "ABL/PointImportCommand.h"
#include "ABL/ReportDbError.h"
#include "GUI/AppC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/StandardDialogC.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"
#include "ODM/DbUndefined.h"

namespace ABL
{
namespace
{
constexpr unsigned long TOK_PointId = 10891;
constexpr unsigned long TOK_Easting = 7123;
constexpr unsigned long TOK_Northing = 7124;
constexpr unsigned long TOK_Height = 4963;
constexpr unsigned long TOK_Code = 4962;
constexpr unsigned long TOK_Store = 5645;
constexpr unsigned long TOK_NoId = 10093;
constexpr unsigned long TOK_NoPlace = 10094;
constexpr unsigned long TOK_Title = 10096;
constexpr unsigned long TOK_PointPage = 10097;
} // namespace

// Only the title and the key are set here. The pages and their lines come into being in Setup.
DMPointNewControllerC::DMPointNewControllerC()
{
    SetTitle(StringC(0, TOK_Title));
    GUI::FKeyDef oKey;
    oKey.strLable = StringC(0, TOK_Store);
    SetFunctionKey(0, oKey);
}

DMPointNewModelC* DMPointNewControllerC::GetPointNewModel() const { return dynamic_cast<DMPointNewModelC*>(GetModel()); }

GUI::ComboLineCtrlC* DMPointNewControllerC::AddLine(GUI::StandardDialogC& oPage, long lId, short nInput,
                                                    unsigned long ulLabel)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInput, lId);
    poLine->SetLabel(0, ulLabel);
    oPage.AddCtrl(poLine);
    return poLine;
}

// Searches both pages for the line. The page pointers are kept after a page is removed, so
// ContainsPage is asked before a page is touched.
GUI::ComboLineCtrlC* DMPointNewControllerC::Line(long lId) const
{
    // A page taken out is gone with its lines.
    for (GUI::StandardDialogC* poPage : {m_poPointPage, m_poCodePage})
    {
        if (poPage == nullptr || !GetTabbedDialog()->ContainsPage(poPage))
            continue;
        if (auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(poPage->GetCtrl(lId)))
            return poLine;
    }
    return nullptr;
}

void DMPointNewControllerC::Setup()
{
    m_poPointPage = new GUI::StandardDialogC();
    AddLine(*m_poPointPage, LINE_Id, GUI::ComboLineCtrlC::IC_String, TOK_PointId)
        ->GetStringInputCtrl()
        ->SetCharsCountMax(ODM::DB_MAX_POINT_ID_CHARS);
    AddLine(*m_poPointPage, LINE_East, GUI::ComboLineCtrlC::IC_Distance, TOK_Easting);
    AddLine(*m_poPointPage, LINE_North, GUI::ComboLineCtrlC::IC_Distance, TOK_Northing);
    AddLine(*m_poPointPage, LINE_Height, GUI::ComboLineCtrlC::IC_Distance, TOK_Height);
    m_poCodePage = new GUI::StandardDialogC();
    AddLine(*m_poCodePage, LINE_Code, GUI::ComboLineCtrlC::IC_String, TOK_Code)
        ->GetStringInputCtrl()
        ->SetCharsCountMax(ODM::DB_MAX_POINT_CODE_CHARS);
    // Both pages must be in the tabbed dialog before the id is filled in below, because Line skips
    // a page the dialog doesn't contain and would return null.
    GetTabbedDialog()->AddPage(m_poPointPage, StringC(0, TOK_PointPage));
    GetTabbedDialog()->AddPage(m_poCodePage, StringC(0, TOK_Code));
    const DMPointNewModelC* poModel = GetPointNewModel();
    if (poModel != nullptr && poModel->GetPointIdModel() != nullptr)
        Line(LINE_Id)->GetStringInputCtrl()->SetString(poModel->GetPointIdModel()->GetPointId());
    GUI::TabbedControllerC::Setup();
}

// Fixes the id for the coming store. StorePoint reads m_strStoringId and not the line, so this
// must run before it. Without an id line the id becomes empty, which StorePoint refuses.
void DMPointNewControllerC::PrepareStore()
{
    GUI::ComboLineCtrlC* poId = Line(LINE_Id);
    m_strStoringId = poId == nullptr ? StringC() : poId->GetStringInputCtrl()->GetString();
}

// Returns true once the point is committed and false after a refusal or a database error. Input is
// checked first, from the id to the range of the coordinates, and the job is searched only when
// all of that has passed.
bool DMPointNewControllerC::StorePoint()
{
    DMPointNewModelC* poModel = GetPointNewModel();
    ODM::DbDatabaseC* poJob = poModel == nullptr ? nullptr : poModel->GetDatabase();
    // The easting line stands for the whole point page. Setup puts northing and height on the same
    // page, so they are used below without a test of their own.
    if (poJob == nullptr || Line(LINE_East) == nullptr)
        return false;
    GUI::ComboLineNumberInputC* poEast = Line(LINE_East)->GetDistanceInputCtrl();
    GUI::ComboLineNumberInputC* poNorth = Line(LINE_North)->GetDistanceInputCtrl();
    GUI::ComboLineNumberInputC* poHeight = Line(LINE_Height)->GetDistanceInputCtrl();
    if (m_strStoringId.IsEmpty())
    {
        GUI::AppC::ShowMessage(StringC(0, TOK_NoId));
        return false;
    }
    // An empty fault text means that the id is acceptable. Otherwise the text is shown to the
    // user, closed with a full stop.
    if (const std::string strFault = ODM::DbStorageC::GetPointIdFault(m_strStoringId); !strFault.empty())
    {
        GUI::AppC::ShowMessage(StringC::FromUtf8(strFault + "."));
        return false;
    }
    if (poEast->IsEmpty() || poNorth->IsEmpty())
    {
        GUI::AppC::ShowMessage(StringC(0, TOK_NoPlace));
        return false;
    }
    ODM::DbPointS oPoint;
    oPoint.m_strId = m_strStoringId;
    oPoint.m_dEast = poEast->GetValue();
    oPoint.m_dNorth = poNorth->GetValue();
    // An empty height line gives an undefined height and dimension 2, and a typed height, even 0,
    // gives dimension 3.
    oPoint.m_dHeight = poHeight->IsEmpty() ? ODM::DB_UNDEFINED_DOUBLE : poHeight->GetValue();
    oPoint.m_nDimension = poHeight->IsEmpty() ? 2 : 3;
    oPoint.m_nCoordSystemKind = 3;
    // The code page may have been taken out. The point is then stored with the code a fresh
    // DbPointS has.
    if (GUI::ComboLineCtrlC* poCode = Line(LINE_Code))
        oPoint.m_strCode = poCode->GetStringInputCtrl()->GetString();
    // A point far beyond any survey would collapse the maps and every length drawn from it.
    if (const std::string strRange = CheckPointRange(oPoint); !strRange.empty())
    {
        GUI::AppC::ShowMessage(StringC::FromUtf8(strRange));
        return false;
    }
    try
    {
        // An id that is already in the job is refused before the transaction begins, so an
        // existing point is not touched by this dialog.
        if (!poJob->FindPoint(m_strStoringId).IsNull())
        {
            MessageC(MessageC::MSG_Exists, 0, m_strStoringId).Show();
            return false;
        }
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1);
        poJob->StorePoint(oPoint);
        oTransaction.Commit();
        // The id just used is incremented and then moved on to one that is free in this job, ready
        // as the next proposal. This follows the commit, so that a failed store leaves the
        // proposal as it was.
        if (PointIdModelC* poIdModel = poModel->GetPointIdModel())
            poIdModel->SetPointId(IdGeneratorC::NextFree(IdGeneratorC::Increment(m_strStoringId), *poJob));
    }
    catch (const ODM::DbErrorC& oError)
    {
        ShowDbErrorMessage(oError);
        return false;
    }
    return true;
}

// The dialog closes only after a successful store. Otherwise it stays open with the input, so the
// user can correct it.
void DMPointNewControllerC::OnF1Pressed()
{
    PrepareStore();
    if (StorePoint())
        Close(GUI::EC_KEY_CONT);
}
} // namespace ABL
