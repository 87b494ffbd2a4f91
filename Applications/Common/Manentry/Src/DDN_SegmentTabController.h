#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/TabbedControllerC.h"

namespace GMP
{
class SegmentC;
}
namespace GUI
{
class ApplicationC;
}
namespace ODM
{
class DbObjectC;
}
namespace STO
{
class ManageReferenceNewEditModelC;
}

namespace DDN
{
class DMDataNewModelC;
class LineNewMapViewControllerC;
class SegmentPageControllerC;

// The entry of a line or an arc on two pages, the input and the map the points can be
// picked on, which share the points through the exchange record. F1 stores and ends the
// entry; F4 stores and stays for the next one, or in a polyline hands over to the next
// segment. Whatever one store writes, points and line, is one transaction.
class SegmentTabControllerC : public GUI::TabbedControllerC
{
public:
    static constexpr short PAGE_Input = 0;
    static constexpr short PAGE_Map = 1;
    // A segment of a polyline stored; the next one follows.
    static constexpr long EC_SegmentStored = 1001;

    ~SegmentTabControllerC() override;

    void Setup() override;
    void OnActivePageChanged(short nNewPage, short nPreviousPage) override;
    void OnF1Pressed() override;
    void OnF4Pressed() override;
    // 0 when the input is complete and valid; otherwise the input page is shown with the
    // line to mend focused.
    long CheckInput();
    // False, nothing stored, when the input is refused or a store fails.
    bool Store();
    STO::ManageReferenceNewEditModelC* GetExchangeModel() const;
    SegmentPageControllerC* GetPageController() const { return m_poPageController; }
    LineNewMapViewControllerC* GetMapController() const { return m_poMapController; }

protected:
    SegmentTabControllerC(GUI::ApplicationC* poApplication, DMDataNewModelC* poModel, unsigned long ulTitle);
    void AddPages(SegmentPageControllerC* poPageController);
    DMDataNewModelC* GetDataNewModel() const;
    // The entry's stores inside the transaction; false takes back all of them. The end
    // point the entry ended on, and the line feature it created (null when it appended).
    virtual bool StoreEntry(ODM::DbObjectC& oEndPoint, ODM::DbObjectC& oNewLine) = 0;
    // After a store that ended the entry.
    virtual void OnFinished() {}
    // The segment as a new line feature, or onto the line being continued.
    bool StoreSegment(const GMP::SegmentC& oSegment, ODM::DbObjectC& oNewLine) const;
    static void ShowComputeError();

private:
    void AfterStore(const ODM::DbObjectC& oEndPoint, const ODM::DbObjectC& oNewLine);

    GUI::ModelHandlerC m_oExchange;
    SegmentPageControllerC* m_poPageController = nullptr;
    LineNewMapViewControllerC* m_poMapController = nullptr;
};
} // namespace DDN
