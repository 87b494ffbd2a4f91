// The input check of the reference input page.
#include "STO_ManageNewEditInputDlg.h"

#include "ABL/DBCommonFunctionsC.h"
#include "ABL/DataManagementPointCtrlC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/ReportDbError.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/FormatValue.h"
#include "MAT/Inverse.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbFeatureC.h"
#include "STO_GeoReferenceConstruction.h"
#include "STO_ManageReferenceArcsAccessor.h"
#include "STO_ManageReferenceLinesAccessor.h"
#include "STO_ManageReferenceNewEditModel.h"
#include "UTL/Report.h"

#include <cmath>

namespace STO
{
namespace
{
using Lines = ACS::ManageReferenceLinesAccessorC;
using Arcs = ACS::ManageReferenceArcsAccessorC;

constexpr long TEXTS = 10005;
constexpr unsigned long TOK_RefId = 132;
// Used for the comparison and for the text of its message, so the limit shown to the user is the
// one applied.
constexpr double COINCIDENCE = 0.001;

// Shows the message with an OK button. An empty argument is not added to the box.
long Show(long lNumber, long lModule, unsigned long ulToken, const StringC& strArgument = StringC())
{
    ABL::MessageBoxC oBox(0, lNumber, lModule, ulToken, GUI::MessageDialogC::BTN_Ok);
    if (!strArgument.IsEmpty())
        oBox.AddArgument(strArgument);
    oBox.Run();
    return lNumber;
}

// The point's plan position; false when it has none or cannot be read.
bool ReadPoint(const ODM::DbObjectC& oPoint, GMP::Point3DC& oRead)
{
    try
    {
        // Reads in the stored form and without a message, as CheckPoints shows its own when the
        // answer is false.
        return ABL::DBCommonFunctionsC::MapTechPoint2GridPoint(oPoint, oRead, false, false);
    }
    catch (const ODM::DbErrorC&)
    {
        return false;
    }
}
} // namespace

// Stops at the first finding, so at most one is shown per call. Id and distance are checked for
// every reference, the points just for a new one, since an edited reference cannot change them.
long ManageNewEditInputDlgC::CheckInput(GUI::ComboLineCtrlC*& poFocus)
{
    poFocus = nullptr;
    if (!UTL_VERIFY(0 != GetModel()) || !UTL_VERIFY(0 != GetLine(LINE_RefId)) || !UTL_VERIFY(0 != GetLine(LINE_Method)))
        return CHK_Invalid;
    if (const long lResult = CheckId(poFocus); lResult != CHK_Valid)
        return lResult;
    if (const long lResult = CheckLineDistance(poFocus); lResult != CHK_Valid)
        return lResult;
    if (!GetModel()->IsNew())
        return CHK_Valid;
    return CheckPoints(poFocus);
}

// An id is refused when it is empty or belongs to another feature. The reference's own stored name
// is looked up first, so that keeping it does not count as a duplicate.
long ManageNewEditInputDlgC::CheckId(GUI::ComboLineCtrlC*& poFocus)
{
    const ManageReferenceNewEditModelC* poModel = GetModel();
    const StringC strId = GetLine(LINE_RefId)->GetStringInputCtrl()->GetString();
    if (strId.IsEmpty())
    {
        poFocus = GetLine(LINE_RefId);
        Show(66, 0, 66, StringC(TEXTS, TOK_RefId));
        return CHK_Missing;
    }
    StringC strStored;
    bool bTaken = false;
    try
    {
        ODM::DbFeatureC oStored;
        const ODM::DbFeatureRefC oRefFeature = poModel->GetReferenceFeature();
        const ODM::DbObjectC& oRef = oRefFeature.GetObject();
        if (!oRef.IsNull() && oRef.GetDatabase() != nullptr && oRef.GetDatabase()->LoadFeature(oRef, oStored))
            strStored = oStored.GetName();
        // With "L1" stored, typing "L1" needs no search, while "L2" is looked for in the model's
        // database. For a new reference strStored stays empty, and as the typed id is not empty
        // here, the search is made.
        bTaken = strId != strStored && poModel->GetDatabase() != nullptr &&
                 !poModel->GetDatabase()->FindFeature(strId).IsNull();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
    }
    if (bTaken)
    {
        poFocus = GetLine(LINE_RefId);
        Show(65, 0, 65, StringC(TEXTS, TOK_RefId));
        return CHK_Invalid;
    }
    return CHK_Valid;
}

// A line by direction needs a horizontal distance the construction can use, for an edited
// reference too: a stored record or the key-in can hand over what the line's range would
// refuse when typed.
long ManageNewEditInputDlgC::CheckLineDistance(GUI::ComboLineCtrlC*& poFocus)
{
    const long lMethod = GetMethod();
    // The other methods take their length from the points, so there is no distance to check.
    if (!IsLine() || (lMethod != Lines::RLM_AzimuthGrade && lMethod != Lines::RLM_AzimuthDHeight))
        return CHK_Valid;
    GUI::ComboLineCtrlC* poDist = GetLine(LINE_HDistGrid);
    if (poDist == nullptr)
        return CHK_Valid;
    const GUI::ComboLineNumberInputC* poInput = poDist->GetDistanceInputCtrl();
    // A value the line refused to show stays the model's.
    const double dDistance = poInput->IsEmpty() ? GetModel()->GetHDistGrid() : poInput->GetValue();
    // The same minimum as in BuildLine: 0.001 passes, 0.0005 does not. A NaN fails the comparison
    // too and is refused.
    if (dDistance >= MIN_HDIST)
        return CHK_Valid;
    // The input line shows the refusal itself, so no message box follows.
    poDist->GetDistanceInputCtrl()->ShowRangeRefused();
    poFocus = poDist;
    return CHK_Invalid;
}

// Goes from the cheap tests to the costly ones: every needed point chosen, no point chosen twice,
// positions readable and apart, and last the radius large enough. Each stage relies on the one
// before it.
long ManageNewEditInputDlgC::CheckPoints(GUI::ComboLineCtrlC*& poFocus)
{
    const long lMethod = GetMethod();
    std::vector<long> vecNeeded;
    // The order matters further down: for an arc by radius, the first two entries must be start
    // and end, as the distance between them is measured there.
    if (IsLine())
        vecNeeded = lMethod == Lines::RLM_TwoPoints ? std::vector<long>{LINE_StartPt, LINE_EndPt}
                                                    : std::vector<long>{LINE_StartPt};
    else
        vecNeeded = lMethod == Arcs::RAM_ThreePoints ? std::vector<long>{LINE_StartPt, LINE_SecondPt, LINE_EndPt}
                                                     : std::vector<long>{LINE_StartPt, LINE_EndPt};
    std::vector<ODM::DbObjectC> vecPoints;
    for (const long lId : vecNeeded)
    {
        const ABL::DataManagementPointCtrlC* poChooser = Chooser(lId);
        // The null test has to come first, since the others go through the chooser. A chosen point
        // does not suffice if the line's input is not valid.
        if (poChooser == nullptr || poChooser->GetSelectedPointRef().IsNull() || !poChooser->IsInputValid())
        {
            poFocus = GetLine(LINE_StartPt);
            Show(463, 0, 463);
            return CHK_Missing;
        }
        vecPoints.push_back(poChooser->GetSelectedPointRef());
    }
    // Compares each pair once by id, before any position is read. For three points the pairs are
    // 0-1, 0-2 and 1-2; with a single point there is no pair and the loop finds nothing.
    for (size_t i = 0; i < vecPoints.size(); ++i)
    {
        for (size_t j = i + 1; j < vecPoints.size(); ++j)
        {
            if (vecPoints[i].GetId() == vecPoints[j].GetId())
            {
                poFocus = GetLine(LINE_StartPt);
                // Just the arc by three points needs three, so the count is enough to pick the
                // message.
                if (vecPoints.size() == 3)
                    Show(5404, TEXTS, 111);
                else
                    Show(5402, TEXTS, 112);
                return CHK_Invalid;
            }
        }
    }
    std::vector<GMP::Point3DC> vecRead(vecPoints.size());
    for (size_t n = 0; n < vecPoints.size(); ++n)
    {
        if (!ReadPoint(vecPoints[n], vecRead[n]))
        {
            // No line is named here, so poFocus stays null as CheckInput set it.
            Show(465, 0, 465);
            return CHK_Invalid;
        }
    }
    // Latitudes and longitudes are compared by their distance on the ground.
    ProjectAroundFirst(vecRead);
    // Start against second, start against end, second against end.
    for (size_t i = 0; i < vecRead.size(); ++i)
    {
        for (size_t j = i + 1; j < vecRead.size(); ++j)
        {
            // Different ids do not rule out the same place, so the positions are compared as well,
            // with COINCIDENCE as tolerance.
            const long lCompared = MAT::ComparePoints(vecRead[i], vecRead[j], 1, 0, COINCIDENCE, 0.0001);
            if (lCompared == MAT::MAT_IdenticalPoints)
            {
                poFocus = GetLine(LINE_StartPt);
                Show(5411, TEXTS, 114, GUI::DistanceToString(COINCIDENCE));
                return CHK_Invalid;
            }
            // A comparison that gives neither identical nor distinct points is treated like a
            // position that cannot be read.
            if (lCompared != MAT::MAT_DistinctPoints)
            {
                Show(465, 0, 465);
                return CHK_Invalid;
            }
        }
    }
    GUI::ComboLineCtrlC* poRadius = GetLine(LINE_Radius);
    if (!IsLine() && lMethod == Arcs::RAM_Radius && poRadius != nullptr)
    {
        double dDistance = 0.0;
        double dDirection = 0.0;
        double dHeight = 0.0;
        const long lInverse = MAT::InversePoints(vecRead[0], vecRead[1], dDistance, dDirection, dHeight);
        // Either result will do, as only the plan distance is used; heights need not be known.
        if (lInverse != MAT::INV_PlanOnly && lInverse != MAT::INV_PlanAndHeight)
        {
            UTL_ASSERT_TEXT("false");
            dDistance = 0.0;
        }
        // An arc can join two points only if its diameter is at least their distance. For points
        // 10 apart a radius of 4 gives 8 and is refused, with 5 shown as the smallest possible; -6
        // gives 12 and passes. The absolute value is needed because the sign only picks the arc.
        if (std::fabs(2.0 * poRadius->GetDistanceInputCtrl()->GetValue()) < dDistance)
        {
            poFocus = poRadius;
            Show(5407, TEXTS, 113, GUI::DistanceToString(dDistance / 2.0));
            return CHK_Invalid;
        }
    }
    return CHK_Valid;
}
} // namespace STO
