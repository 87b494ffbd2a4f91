/*
 * Lets the user change a stored point: its id, coordinates, height and code. The constructor sets
 * the model, builds the lines and fills them from the job. F1 loads the record afresh, lays the
 * typed values over it and updates it inside a transaction. Until then the typed values live in
 * the lines alone. If the model has a fixed position, the coordinate lines can't be entered and
 * their contents are not written back.
 */
#include "ABL/DMPointEditControllerC.h"

#include "ABL/DMPointEditModelC.h"

#include "ABL/ReportDbError.h"
#include "GUI/AppC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/StandardDialogC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbTransactionC.h"
#include "ODM/DbUndefined.h"

namespace ABL
{
namespace
{
// Common texts of the lines, the key and the refusals.
constexpr unsigned long TOK_PointId = 10891;
constexpr unsigned long TOK_Easting = 7123;
constexpr unsigned long TOK_Northing = 7124;
constexpr unsigned long TOK_Height = 4963;
constexpr unsigned long TOK_Code = 4962;
constexpr unsigned long TOK_Ok = 5457;
constexpr unsigned long TOK_NoId = 10093;
constexpr unsigned long TOK_NoPlace = 10094;
constexpr unsigned long TOK_Title = 10037;
constexpr unsigned long TOK_Averaged = 10095;
} // namespace

DMPointEditControllerC::DMPointEditControllerC(DMPointEditModelC* poModel) : m_poDialog(new GUI::StandardDialogC())
{
    // The order matters: ShowPoint needs the model and uses the five lines without testing them
    // for null, so both must be in place before it is called.
    SetModel(poModel);
    m_poDialog->SetTitle(StringC(0, TOK_Title));
    AddLine(LINE_Id, GUI::ComboLineCtrlC::IC_String, TOK_PointId);
    AddLine(LINE_East, GUI::ComboLineCtrlC::IC_Distance, TOK_Easting);
    AddLine(LINE_North, GUI::ComboLineCtrlC::IC_Distance, TOK_Northing);
    AddLine(LINE_Height, GUI::ComboLineCtrlC::IC_Distance, TOK_Height);
    AddLine(LINE_Code, GUI::ComboLineCtrlC::IC_String, TOK_Code);
    Line(LINE_Id)->GetStringInputCtrl()->SetCharsCountMax(ODM::DB_MAX_POINT_ID_CHARS);
    Line(LINE_Code)->GetStringInputCtrl()->SetCharsCountMax(ODM::DB_MAX_POINT_CODE_CHARS);
    ShowPoint();
    AddDialog(DLG_Edit, m_poDialog, true);
    GUI::FKeyDef oKey;
    oKey.strLable = StringC(0, TOK_Ok);
    SetFunctionKey(0, oKey);
}

// The result is null if no model is set or if it is of another type, so callers test it before
// use.
DMPointEditModelC* DMPointEditControllerC::GetEditModel() const
{
    return dynamic_cast<DMPointEditModelC*>(GetModel());
}

void DMPointEditControllerC::ShowPoint()
{
    const DMPointEditModelC* poModel = GetEditModel();
    if (poModel == nullptr)
        return;
    // The line with the number of averaged points exists in this mode alone. It is for reading, so
    // it can't take the focus.
    if (poModel->GetMode() == DMPointEditModelC::MODE_AveragedPoint)
    {
        GUI::ComboLineCtrlC* poCount = AddLine(LINE_Averaged, GUI::ComboLineCtrlC::IC_Integer, TOK_Averaged);
        poCount->GetIntegerInputCtrl()->SetValue(static_cast<double>(poModel->GetAveragedPoints().size()));
        poCount->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    }
    if (poModel->IsPositionFixed())
    {
        for (const long lId : {LINE_East, LINE_North, LINE_Height})
            Line(lId)->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    }
    ODM::DbPointS oRead;
    // If the point can't be loaded, the lines keep their empty state and the dialog still opens.
    // F1 then closes it, as the same load fails there.
    if (poModel->GetDatabase() != nullptr && poModel->GetDatabase()->LoadPoint(poModel->GetPoint(), oRead))
    {
        Line(LINE_Id)->GetStringInputCtrl()->SetString(oRead.m_strId);
        Line(LINE_East)->GetDistanceInputCtrl()->SetValue(oRead.m_dEast);
        Line(LINE_North)->GetDistanceInputCtrl()->SetValue(oRead.m_dNorth);
        // An undefined height leaves its line empty. OnF1Pressed turns an empty line back into an
        // undefined height, so the marker value is never shown as a number.
        if (!ODM::IsUndefined(oRead.m_dHeight))
        {
            Line(LINE_Height)->GetDistanceInputCtrl()->SetValue(oRead.m_dHeight);
        }
        Line(LINE_Code)->GetStringInputCtrl()->SetString(oRead.m_strCode);
    }
    // A position that cannot be typed over is the average's.
    const SensorData::PositionC& oMean = poModel->GetAveragedPosition();
    // This has to follow the load, because it replaces the stored coordinates on the screen with
    // those of the average. An average without height also empties the height line, even if the
    // stored record has one.
    if (poModel->IsPositionFixed() && oMean.HasPlan())
    {
        Line(LINE_East)->GetDistanceInputCtrl()->SetValue(oMean.GetEast());
        Line(LINE_North)->GetDistanceInputCtrl()->SetValue(oMean.GetNorth());
        if (oMean.GetDimension() == 3)
        {
            Line(LINE_Height)->GetDistanceInputCtrl()->SetValue(oMean.GetHeight());
        }
        else
        {
            Line(LINE_Height)->GetDistanceInputCtrl()->SetEmpty();
        }
    }
}

// The result is null if the dialog has no combo line with this id, as with LINE_Averaged outside
// the averaged mode.
GUI::ComboLineCtrlC* DMPointEditControllerC::Line(long lId) const
{
    return dynamic_cast<GUI::ComboLineCtrlC*>(m_poDialog->GetCtrl(lId));
}

GUI::ComboLineCtrlC* DMPointEditControllerC::AddLine(long lId, short nInput, unsigned long ulLabel)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInput, lId);
    poLine->SetLabel(0, ulLabel);
    m_poDialog->AddCtrl(poLine);
    return poLine;
}

// A refused input shows a message and leaves the dialog open with the typed values. The dialog
// closes in two cases: the point can no longer be loaded, or the update was committed.
void DMPointEditControllerC::OnF1Pressed()
{
    const DMPointEditModelC* poModel = GetEditModel();
    ODM::DbDatabaseC* poJob = poModel == nullptr ? nullptr : poModel->GetDatabase();
    ODM::DbPointS oPoint;
    // The whole record is read again and only some fields are replaced below. Fields without a
    // line in this dialog thus go to UpdatePoint with the values they have in the job.
    if (poJob == nullptr || !poJob->LoadPoint(poModel->GetPoint(), oPoint))
    {
        Close(GUI::EC_KEY_ESC);
        return;
    }
    const StringC& strId = Line(LINE_Id)->GetStringInputCtrl()->GetString();
    GUI::ComboLineNumberInputC* poEast = Line(LINE_East)->GetDistanceInputCtrl();
    GUI::ComboLineNumberInputC* poNorth = Line(LINE_North)->GetDistanceInputCtrl();
    GUI::ComboLineNumberInputC* poHeight = Line(LINE_Height)->GetDistanceInputCtrl();
    if (strId.IsEmpty())
    {
        GUI::AppC::ShowMessage(StringC(0, TOK_NoId));
        return;
    }
    // Easting and northing are both required, whereas the height may stay empty.
    if (poEast->IsEmpty() || poNorth->IsEmpty())
    {
        GUI::AppC::ShowMessage(StringC(0, TOK_NoPlace));
        return;
    }
    oPoint.m_strId = strId;
    // With a fixed position the record keeps the coordinates just loaded from the job, although
    // the lines may show the average. Only the id and the code change then.
    if (!poModel->IsPositionFixed())
    {
        oPoint.m_dEast = poEast->GetValue();
        oPoint.m_dNorth = poNorth->GetValue();
        // Height and dimension must agree. An empty line gives the undefined marker and dimension
        // 2, while a typed 412.5 gives 412.5 and dimension 3.
        oPoint.m_dHeight = poHeight->IsEmpty() ? ODM::DB_UNDEFINED_DOUBLE : poHeight->GetValue();
        oPoint.m_nDimension = poHeight->IsEmpty() ? 2 : 3;
    }
    oPoint.m_strCode = Line(LINE_Code)->GetStringInputCtrl()->GetString();
    try
    {
        // An error thrown by the update skips Commit and leaves this block, which ends the
        // transaction object's life. The handler shows the error and the dialog stays open for
        // another try.
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1);
        poJob->UpdatePoint(poModel->GetPoint(), oPoint);
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ShowDbErrorMessage(oError);
        return;
    }
    GUI::AppC::ShowMessage(StringC::InsertArguments(StringC(0, TOK_PointChanged), {strId}));
    Close(GUI::EC_KEY_CONT);
}
} // namespace ABL
