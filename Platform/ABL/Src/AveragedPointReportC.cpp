/*
 * Decides from a point store's averaging state whether the averaged point has to be shown and with
 * which message, and builds the edit view for it on request. The constructor settles the flag and
 * the message once; CreateView reads the store afresh and looks at neither.
 */
#include "ABL/AveragedPointReportC.h"

#include "ABL/DMPointEditControllerC.h"
#include "ABL/DMPointEditModelC.h"
#include "ABL/PointStoreC.h"
#include "GUI/AppC.h"
#include "GUI/ModelHandlerC.h"

namespace ABL
{
namespace
{
StringC CountMessage(unsigned long ulToken, unsigned long ulCount)
{
    // The token's text is itself the format string, so a text used here may ask for one int and
    // nothing else.
    return StringC::Format(StringC(0, ulToken).GetWStr(), static_cast<int>(ulCount));
}
} // namespace

AveragedPointReportC::AveragedPointReportC(const PointStoreC& oStore)
{
    const AveragePointSetC oSet = oStore.GetAveragePointSet();
    const unsigned long ulAveraged = oSet.GetCount(PointAveragingC::CK_Averaged);
    const unsigned long ulListed = oSet.GetCount(PointAveragingC::CK_Listed);
    switch (oStore.GetAveragingMode())
    {
    case PointStoreC::AVG_Automatic:
        // Out of limit goes first; otherwise a message appears only with at least two points
        // listed, so a single measurement stays silent.
        m_bViewNeeded = oStore.IsAverageOutOfLimit();
        if (m_bViewNeeded)
        {
            m_strMessage = StringC(0, TOK_AveragingStarts);
        }
        else if (ulListed > 1)
        {
            m_strMessage = CountMessage(TOK_AveragingRefused, ulAveraged);
        }
        break;
    case PointStoreC::AVG_Confirm:
        // Two measurements are compared with each other; more wait for the surveyor.
        m_bViewNeeded = ulAveraged == 2 && oStore.IsAverageOutOfLimit();
        if (m_bViewNeeded)
        {
            m_strMessage = StringC(0, TOK_TwoMeasurements);
        }
        else if (ulListed > 1)
        {
            m_strMessage = CountMessage(ulAveraged == 2 ? TOK_AveragingRefused : TOK_NeedsTwo, ulAveraged);
        }
        break;
    // Other modes leave the flag and the message at their initial values.
    default:
        break;
    }
}

// Callers must check for null: it is returned when the set has no average point, whatever the
// number of measurements, and the status text then gives the averaged count.
DMPointEditControllerC* AveragedPointReportC::CreateView(const PointStoreC& oStore, ODM::DbDatabaseC* poJob)
{
    auto* poModel = new DMPointEditModelC();
    GUI::ModelHandlerC oHolder;
    oHolder.SetModel(poModel);
    poModel->SetMode(DMPointEditModelC::MODE_AveragedPoint);
    poModel->SetDatabase(poJob);
    const AveragePointSetC oSet = oStore.GetAveragePointSet();
    poModel->SetAveragedPoints(oSet.GetPoints());
    poModel->SetAveragedPosition(oSet.GetAveraging().GetMean());
    const ODM::DbObjectC oAvgTp = oSet.GetAveragePoint();
    if (oAvgTp.IsNull())
    {
        // Nothing is averaged (yet): the surveyor is told so, as the key's caption says.
        GUI::AppC::ShowStatusText(CountMessage(TOK_NeedsTwo, oSet.GetCount(PointAveragingC::CK_Averaged)));
        return nullptr;
    }
    // The point and the edit mode are set before the controller is built, so it starts with a
    // filled model.
    poModel->SetPoint(oAvgTp);
    poModel->SetEditMode(DMPointEditModelC::EM_AveragedPosition);
    return new DMPointEditControllerC(poModel);
}
} // namespace ABL
