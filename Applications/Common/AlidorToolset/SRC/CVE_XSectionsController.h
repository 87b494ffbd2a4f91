#pragma once
#include "CVE_MapViewController.h"

namespace GUI
{
class MessageDialogC;
}

namespace CVE
{
class XSectionsDialogC;

// Menu entry 4, the template assignments: listed by station and template, F2 a new one,
// F3 the current one in the assignment editor, F4 deletes it (6149), F5 checks them against
// the alignment's chainages and each against the one before (6129, 6130, 6126; 6121, 6122;
// 6163 when all are right). Every stored change is written to the design file. F1 ends.
class XSectionsControllerC : public MapViewControllerC
{
public:
    enum IdE : long
    {
        DLG_XSections = 1,
        CTL_XSection = 1,
    };

    explicit XSectionsControllerC(CVEditorModelC* poModel);
    ~XSectionsControllerC() override;

    ABL::MapDialogC* GetMapDialog() override { return nullptr; }
    void Setup() override;
    void OnControllerActivated() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;
    void OnF5Pressed() override;
    void SetFunctionKeys(long lPageId);
    XSectionsDialogC* GetXSectionsDialog() const { return m_pXSectionsDialog; }

private:
    void OnChangeNotified(long lEventId, long lArgument);
    bool HasAssignments() const;
    void OpenEditor();
    // The fault's box until the surveyor answers it: F1 the assignment of that row current.
    void ReportFault(GUI::MessageDialogC& oBox, unsigned short nRow);
    // False when a fault was reported.
    bool CheckRanges();
    bool CheckTemplates();
    void SaveAssignments();
    void SetKeysForShownPage();

    OBS::MemberCommandC<XSectionsControllerC> m_oNotifyObserver;
    XSectionsDialogC* m_pXSectionsDialog = nullptr;
};
} // namespace CVE
