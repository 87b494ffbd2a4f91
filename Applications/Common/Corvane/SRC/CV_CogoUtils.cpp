/*
 * Turns the id of a set-out value item into a new, locked display line by way of a fixed table
 * that gives the input kind and the prompt. The warning query answers with a constant; both
 * operations are virtual, so a derived class can replace either.
 */
#include "CV_CogoUtils.h"

#include "GUI/ComboLineCtrlC.h"
#include "ODM/DbApplicationC.h"

#include <array>

namespace CV
{
namespace
{
// One table row. The array's size is written out: a row added without raising it does not compile,
// and a size larger than the rows leaves zeroed rows that would match id 0.
struct ResultLineS
{
    short nLineId;
    short nInputType;
    unsigned short nPrompt;
};

// Set-out value item → input kind and prompt of module 10040.
constexpr std::array<ResultLineS, 107> RESULT_LINES = {{
    {20, 1, 64},    {21, 1, 278},   {27, 1, 376},   {63, 1, 39},    {110, 1, 155},  {111, 1, 154},
    {112, 1, 165},  {130, 1, 279},  {131, 1, 69},   {137, 1, 52},   {138, 1, 159},  {139, 1, 151},
    {188, 1, 277},  {189, 1, 149},  {203, 1, 41},   {204, 1, 44},   {205, 1, 47},   {207, 1, 169},
    {251, 1, 5942}, {265, 1, 548},  {150, 3, 59},   {151, 3, 60},   {152, 3, 61},   {22, 9, 65},
    {23, 9, 158},   {28, 9, 377},   {29, 9, 378},   {50, 9, 566},   {53, 9, 722},   {54, 9, 37},
    {55, 9, 854},   {57, 9, 38},    {58, 9, 31},    {59, 9, 12},    {60, 9, 541},   {67, 9, 406},
    {68, 9, 407},   {69, 9, 412},   {70, 9, 411},   {80, 9, 79},    {81, 9, 80},    {82, 9, 276},
    {90, 9, 250},   {92, 9, 357},   {93, 9, 358},   {94, 9, 359},   {96, 9, 28},    {97, 9, 29},
    {98, 9, 30},    {116, 9, 156},  {117, 9, 157},  {118, 9, 163},  {119, 9, 171},  {120, 9, 160},
    {121, 9, 125},  {122, 9, 164},  {123, 9, 161},  {124, 9, 280},  {132, 9, 172},  {133, 9, 70},
    {140, 9, 53},   {141, 9, 54},   {142, 9, 343},  {143, 9, 55},   {144, 9, 56},   {145, 9, 152},
    {146, 9, 150},  {149, 9, 58},   {154, 9, 68},   {180, 9, 723},  {181, 9, 853},  {182, 9, 174},
    {183, 9, 173},  {184, 9, 13},   {185, 9, 14},   {208, 9, 170},  {209, 9, 42},   {210, 9, 168},
    {211, 9, 43},   {212, 9, 45},   {213, 9, 48},   {214, 9, 46},   {215, 9, 49},   {216, 9, 63},
    {217, 9, 991},  {218, 9, 51},   {224, 9, 897},  {267, 9, 550},  {268, 9, 551},  {45, 10, 864},
    {46, 10, 864},  {49, 10, 567},  {266, 10, 549}, {191, 11, 526}, {24, 15, 66},   {30, 15, 379},
    {56, 15, 40},   {89, 15, 249},  {25, 27, 67},   {31, 27, 380},  {147, 27, 57},  {153, 27, 62},
    {62, 28, 284},  {113, 28, 162}, {114, 28, 167}, {115, 28, 153}, {206, 28, 50},
}};
} // namespace

GUI::ComboLineCtrlC* CogoUtilsC::CreateCtrl(long lLineId)
{
    // The rows are grouped by input kind and not sorted by id, so the search is linear and the
    // first match wins. Id 150 passes the rows of kind 1 and stops at {150, 3, 59}: a line of kind
    // 3 with prompt 59.
    for (const ResultLineS& oLine : RESULT_LINES)
    {
        if (oLine.nLineId == lLineId)
        {
            auto* poLine = new GUI::ComboLineCtrlC(oLine.nInputType);
            poLine->SetLabel(ODM::DbApplicationC::AT_Corvane, oLine.nPrompt);
            // The line only shows a result, so it must not take the focus.
            poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
            return poLine;
        }
    }
    return nullptr;
}

bool CogoUtilsC::IsCogoWarningNeeded()
{
    return false;
}
} // namespace CV
