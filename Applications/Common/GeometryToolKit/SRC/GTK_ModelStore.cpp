// Storing the model's reference as a line of a job, and the line services of the job.
#include "GTK_Model.h"

#include "GTK_FeatureAccessor.h"
#include "GTK_Reference3D.h"

#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/ReportDbError.h"
#include "GMP/Area2DC.h"
#include "GMP/Polyline2DC.h"
#include "GMP/Polyline3DC.h"
#include "GUI/ClockC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbNewestLine.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

#include <cmath>

namespace GTK
{
namespace
{
constexpr long TEXT_MODULE = 10010;
constexpr long MSG_OVERWRITE = 8091;
constexpr unsigned long TXT_OVERWRITE = 8666;
constexpr long BUTTONS_OVERWRITE = 12;
constexpr long ANSWER_YES = 4;
constexpr long BOX_KIND_QUESTION = 2;
constexpr std::uint32_t ALL_TYPES = 0xFFFF;
constexpr size_t MAX_LINE_NAME = 16;
constexpr long TOOLKIT_LINE_TYPE = 1;
constexpr long STORED_STATE = 1;

// The job given, or the measurement job opened through the helper.
ODM::DbDatabaseC* JobOrMeasJob(ODM::DbDatabaseC* poJob, ABL::JobHelperC& oHelper)
{
    if (poJob != nullptr)
    {
        return poJob;
    }
    // The helper belongs to the caller, which keeps it in scope for as long as it works with the
    // database pointer. With a job given, the helper is not opened at all.
    return oHelper.Open(ABL::JobHelperC::JUT_MeasJob) ? oHelper.GetDatabase() : nullptr;
}

// The names of the lines of a job whose type is in the mask, in the query's order.
std::vector<std::pair<ODM::DbObjectC, StringC>> LinesOf(ODM::DbDatabaseC& oJob, std::uint32_t ulMask)
{
    std::vector<std::pair<ODM::DbObjectC, StringC>> vecLines;
    ODM::DbFeatureC oFeature;
    for (const ODM::DbObjectC& oLine : oJob.FindLines(ulMask))
    {
        // A line whose feature does not load is left out of the list, so MakeUniqueLineName does
        // not compare against its name.
        if (oJob.LoadFeature(oLine, oFeature))
        {
            vecLines.emplace_back(oLine, oFeature.GetName());
        }
    }
    return vecLines;
}
} // namespace

// Chooses the curve class from the reference type and lets the reference fill it. A 2D area
// becomes a Polyline2DC when m_bAreasAsLines is set, otherwise an Area2DC. Reversing is for 2D
// lines and for 2D areas exported as areas; for the rest it is asserted and the export runs
// forward. A failed export answers a null pointer, which callers must test.
GMP::RefCountPtrC<GMP::GeometryBaseC> GtkModelC::ExportGeometry(bool bReverse) const
{
    const int nType = m_poReference->GetReferenceType();
    GMP::PolycurveC* poCurve = nullptr;
    bool bReversible = true;
    if (nType == RT_Line3D || nType == RT_Area3D)
    {
        poCurve = new GMP::Polyline3DC;
        bReversible = false;
    }
    else if (nType == RT_Area2D && !m_bAreasAsLines)
    {
        poCurve = new GMP::Area2DC;
    }
    else
    {
        poCurve = new GMP::Polyline2DC;
        bReversible = nType == RT_Line2D;
    }
    // The counted pointer takes the new curve before the export, so a failed export releases it on
    // return.
    const GMP::RefCountPtrC<GMP::GeometryBaseC> spGeometry(poCurve);
    if (bReverse && !bReversible)
    {
        UTL_ASSERT_TEXT("!bReverse");
        bReverse = false;
    }
    const ResultT nResult = bReverse ? m_poReference->ExportReversed(poCurve) : m_poReference->ExportToCurve(poCurve);
    return nResult == RES_OK ? spGeometry : GMP::RefCountPtrC<GMP::GeometryBaseC>();
}

// Writes the toolkit's own record beside the line. The end chainage is derived, not read: a start
// of 100 and a length of 250 give 350. The area flag follows the same m_bAreasAsLines rule as the
// export.
void GtkModelC::WriteRecord(const ODM::DbObjectC& oLine) const
{
    GtkFeatureAccessorC oAccessor(oLine.GetDatabase());
    oAccessor.Attach(oLine);
    const double dStart = m_poReference->GetStartChainage();
    const double dLength = m_poReference->GetLength();
    oAccessor.SetStartChainage(dStart);
    oAccessor.SetLength(dLength);
    oAccessor.SetEndChainage(dStart + dLength);
    oAccessor.SetArea3D(m_poReference->GetReferenceType() == RT_Area3D && !m_bAreasAsLines);
}

// Runs inside the transaction that StoreReferenceGeometry opens and commits. A null answer has two
// meanings, told apart by bRefused: true means the store was declined and the caller stays silent,
// false means it failed and the caller reports an invalid geometry.
ODM::DbObjectC GtkModelC::StoreInTransaction(ODM::DbDatabaseC* poJob, bool bAsk, bool bReverse, bool& bRefused)
{
    const StringC strName = m_poReference->GetName();
    // The search covers every line type, so a line of another type with this name also counts as
    // existing and takes the overwrite path.
    const ODM::DbObjectC oExisting = FindLineByName(strName, poJob, ALL_TYPES);
    if (oExisting.IsNull())
    {
        const GMP::RefCountPtrC<GMP::GeometryBaseC> spGeometry = ExportGeometry(bReverse);
        const ODM::DbObjectC oLine = spGeometry ? CreateLineFeature(poJob, strName, spGeometry.Get()) : ODM::DbObjectC();
        if (!oLine.IsNull())
        {
            WriteRecord(oLine);
        }
        return oLine;
    }
    // Only a new line can be stored reversed; an existing one is refused here before anything of
    // it is loaded or changed.
    if (bReverse)
    {
        UTL_ASSERT_TEXT("false");
        bRefused = true;
        return {};
    }
    ODM::DbFeatureC oFeature;
    poJob->LoadFeature(oExisting, oFeature);
    const GMP::RefCountPtrC<GMP::GeometryBaseC> spStored = oFeature.GetShape();
    const auto* poStored = dynamic_cast<const GMP::PolycurveC*>(spStored.Get());
    // A stored shape that is no polycurve cannot be compared. It counts as 1, a difference, and so
    // leads to the question and the overwrite.
    const ResultT nCompared = poStored != nullptr ? m_poReference->CompareWithCurve(poStored, poJob) : 1;
    GtkFeatureAccessorC oAccessor(poJob);
    oAccessor.Attach(oExisting);
    // Start chainages closer than 0.0001 count as equal: 100.00005 against 100 is no change,
    // 100.0002 is one.
    const bool bStartDiffers = std::fabs(oAccessor.GetStartChainage() - m_poReference->GetStartChainage()) >= 1e-4;
    // The sign of nCompared matters. A positive result or another start chainage asks the user, if
    // bAsk is set, and notifies. A negative result skips both, yet still rewrites the shape below.
    // With 0 and an equal start the stored line is answered untouched.
    if (nCompared > 0 || bStartDiffers)
    {
        if (bAsk)
        {
            ABL::MessageBoxC oBox(BOX_KIND_QUESTION, MSG_OVERWRITE, TEXT_MODULE, TXT_OVERWRITE, BUTTONS_OVERWRITE);
            oBox.AddArgument(poJob->GetJobInfo().GetName());
            if (oBox.Run() != ANSWER_YES)
            {
                bRefused = true;
                return {};
            }
        }
        m_oNotifier.Notify(CMD_LINE_STORED, static_cast<long>(oExisting.GetId()));
    }
    if (nCompared != 0 || bStartDiffers)
    {
        const GMP::RefCountPtrC<GMP::GeometryBaseC> spGeometry = ExportGeometry(false);
        if (!spGeometry)
        {
            // The line as it was is not what the user asked to store.
            UTL_ASSERT_TEXT("false");
            // The throw passes over Commit and ends in the catch of StoreReferenceGeometry, which
            // reports it like any other database error.
            throw ODM::DbErrorC(ODM::DBE_InvalidArgument, "the reference cannot be exported");
        }
        oFeature.SetShape(*spGeometry);
        oFeature.SetModificationTime(GUI::ClockC::Instance().GetUtcSeconds());
        poJob->UpdateFeature(oExisting, oFeature);
    }
    if (bStartDiffers)
    {
        WriteRecord(oExisting);
    }
    return oExisting;
}

ODM::DbObjectC GtkModelC::StoreReferenceGeometry(ODM::DbDatabaseC* poJob, bool bAsk, bool bReverse)
{
    if (m_poReference == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return {};
    }
    // The store opens a transaction of its own below, so the caller must not have one running.
    UTL_VERIFY(!ODM::DbTransactionC::Current());
    const int nType = m_poReference->GetReferenceType();
    if (nType < RT_Line2D || nType > RT_Area3D)
    {
        UTL_ASSERT_TEXT("false");
    }
    ABL::JobHelperC oHelper;
    poJob = JobOrMeasJob(poJob, oHelper);
    if (poJob == nullptr)
    {
        return {};
    }
    try
    {
        // Only the path that reaches Commit keeps what was written; the null answer and a thrown
        // error both leave the guard uncommitted.
        ABL::DbTransactionGuardC oTransaction(1, 0);
        bool bRefused = false;
        const ODM::DbObjectC oLine = StoreInTransaction(poJob, bAsk, bReverse, bRefused);
        if (oLine.IsNull())
        {
            // A refusal was the user's own answer or has already been asserted, so only a real
            // failure gets the message.
            if (!bRefused)
            {
                UTL_ASSERT_TEXT("false");
                ShowInvalidGeometry();
            }
            return {};
        }
        oTransaction.Commit();
        return oLine;
    }
    catch (const ODM::DbErrorC& oError)
    {
        // The database's report says why; the reference itself is sound, so no word of an
        // invalid geometry follows it. Nothing of the store stays, so no line is answered.
        ABL::ReportDbError(oError, true);
        return {};
    }
}

// A database error is reported here and does not reach the caller, which gets a null object just
// as when no job can be opened.
ODM::DbObjectC GtkModelC::FindLineByName(const StringC& strName, ODM::DbDatabaseC* poJob, std::uint32_t ulMask)
{
    ABL::JobHelperC oHelper;
    poJob = JobOrMeasJob(poJob, oHelper);
    if (poJob == nullptr)
    {
        return {};
    }
    try
    {
        return ODM::FindLineByName(*poJob, strName, ulMask);
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
    }
    return {};
}

// Cuts the name to 16 characters and, while a line of the job bears it, tries numbered suffixes.
// The base is shortened to make room: a 16-character name that is taken keeps its first 14
// characters and gets _2, then _3. An empty name starts as _1 and goes on with _2. A false answer
// means no job or a database error.
bool GtkModelC::MakeUniqueLineName(StringC& strName, ODM::DbDatabaseC* poJob)
{
    ABL::JobHelperC oHelper;
    poJob = JobOrMeasJob(poJob, oHelper);
    if (poJob == nullptr)
    {
        return false;
    }
    try
    {
        const StringC strBase = strName.Mid(0, MAX_LINE_NAME);
        strName = strBase.IsEmpty() ? StringC(L"_1") : strBase;
        // The names are read once, before the search, so starting the loop over costs no further
        // query.
        const std::vector<std::pair<ODM::DbObjectC, StringC>> vecLines = LinesOf(*poJob, ALL_TYPES);
        unsigned long ulCounter = 1;
        for (size_t i = 0; i < vecLines.size(); ++i)
        {
            if (vecLines[i].second == strName)
            {
                const StringC strSuffix = StringC::Format(L"_%lu", ++ulCounter);
                strName = strBase.Mid(0, MAX_LINE_NAME - strSuffix.Length()) + strSuffix;
                // The loop's ++i wraps this value round to 0. The restart is needed because the
                // new candidate may equal a name already passed. The search ends because the
                // counter grows with each try while the list stays fixed.
                i = static_cast<size_t>(-1); // every candidate against every line again
            }
        }
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return false;
    }
}

// Database errors are not caught here; they go up to the caller, where StoreReferenceGeometry
// handles them together with its transaction.
ODM::DbObjectC GtkModelC::CreateLineFeature(ODM::DbDatabaseC* poJob, const StringC& strName,
                                            const GMP::GeometryBaseC* poGeometry)
{
    if (poGeometry == nullptr || poJob == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return {};
    }
    // One clock reading serves both times, so a new line has equal creation and modification
    // times.
    const double dNow = GUI::ClockC::Instance().GetUtcSeconds();
    ODM::DbFeatureC oFeature;
    oFeature.SetName(strName);
    oFeature.SetCreationTime(dNow);
    oFeature.SetModificationTime(dNow);
    oFeature.SetLineType(TOOLKIT_LINE_TYPE);
    oFeature.SetState(STORED_STATE);
    oFeature.SetShape(*poGeometry);
    return poJob->InsertFeature(oFeature);
}
} // namespace GTK
