#pragma once
#include "CVE_EquationRowData.h"
#include "GUI/ComboLineCtrlC.h"

#include <vector>

namespace CVE
{
class CVEditorModelC;

// A chainage line of the element pages: it keeps the design's internal chainage and shows
// and takes stations, the chainage with the design's station equations applied. An end
// chainage line is bounded below by its element's start chainage line.
class ChainageComboLineC : public GUI::ComboLineCtrlC
{
public:
    ChainageComboLineC(CVEditorModelC* poModel, ChainageComboLineC* poStartChainage, long lId);
    ~ChainageComboLineC() override;
    ChainageComboLineC(const ChainageComboLineC&) = delete;
    ChainageComboLineC& operator=(const ChainageComboLineC&) = delete;

    void SetChainage(double dChainage);
    double GetChainage() const { return m_dChainage; }
    // The chainage along the centre line, from the design's start.
    double GetCenterlineChainage() const;
    void Reset();
    // A typed station is taken as the chainage of the station-equation zone it lies in;
    // one at or before the start chainage is refused (message 6104) and the line keeps
    // its value. A station that lies in several zones is not taken yet (message 6116):
    // its candidates wait for the surveyor's choice, which the editor model is told to ask.
    bool OnTextEntered(const StringC& strText) override;
    const std::vector<EquationRowDataC>& GetCandidates() const { return m_vecEquation; }
    // The candidate chosen becomes the line's chainage.
    void SelectEquation(unsigned int unIndex);

private:
    bool ConvertStationToChainage(double dStation);

    std::vector<EquationRowDataC> m_vecEquation;
    double m_dChainage = 0.0;
    CVEditorModelC* m_pCVEModel = nullptr;
    ChainageComboLineC* m_pStartChainage = nullptr;
};
} // namespace CVE
