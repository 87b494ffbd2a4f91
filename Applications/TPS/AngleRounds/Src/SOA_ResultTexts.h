/*
 * Gives names to the numbers under which texts and messages are looked up, so that dialogs and
 * tables need no bare numbers. A number must agree with the entry in the text module: a changed
 * one still compiles but brings up another text. The list is not strictly in numerical order, so a
 * new number has to be compared with the whole list.
 */
#pragma once
// The texts of the result pages in the application's text module.

namespace SOA::ResultTexts
{
constexpr unsigned long TXT_Continue = 7;
constexpr unsigned long TXT_ViewSets = 26;
// This label and the next head every result page, above the deviations.
constexpr unsigned long TXT_PointsUsed = 28;
constexpr unsigned long TXT_SetsUsed = 29;
constexpr unsigned long TT_SOA_PLOT_TOK = 30;
constexpr unsigned long TT_SOA_POINTID_TOK = 35;
constexpr unsigned long TXT_AngleSetsTitle = 48;
constexpr unsigned long TXT_DistSetsTitle = 50;
constexpr unsigned long TXT_StdDevTitle = 51;
// The deviation labels come in pairs, first that of one observation, then that of the mean.
// Swapping the two would put the right values under the wrong names.
constexpr unsigned long TXT_StdDevDist = 54;
constexpr unsigned long TXT_StdDevAvgDist = 55;
constexpr unsigned long TXT_UseOnOff = 57;
constexpr unsigned long TXT_NoDistance = 77;
constexpr unsigned long TXT_AnglesInfo = 79;
constexpr unsigned long TXT_StoreResultsAsk = 80;
// This number and the next stand out of sequence, beside the question whose outcome they report.
constexpr unsigned long TXT_ResultsStored = 426;
constexpr unsigned long TXT_ResultsNotStored = 427;
constexpr unsigned long TXT_AngleSetsInfo = 81;
constexpr unsigned long TXT_DistSetsInfo = 82;
constexpr unsigned long TXT_ColumnsResiduals = 111;
constexpr unsigned long TXT_ColumnsAverages = 112;
constexpr unsigned long TXT_ColumnsMeans = 113;
constexpr unsigned long TXT_ColumnsSummary = 114;
constexpr unsigned long TXT_SummaryTitle = 184;
constexpr unsigned long TXT_ManageTitle = 194;
// Two more pairs follow, horizontal then vertical, and the angles page uses them in this order.
constexpr unsigned long TXT_StdDevHz = 198;
constexpr unsigned long TXT_StdDevAvgHz = 199;
constexpr unsigned long TXT_StdDevV = 200;
constexpr unsigned long TXT_StdDevAvgV = 201;
constexpr unsigned long TXT_ViewTargets = 202;
constexpr unsigned long T_SOA_VIEW_SET_RESULTS_TOK = 300;
constexpr unsigned long TT_SOA_SET_TOK = 301;
constexpr unsigned long TT_SOA_USE_TOK = 302;
constexpr unsigned long TT_SOA_RESDLHZSUM_TOK = 303;
constexpr unsigned long TT_SOA_RESDLVSUM_TOK = 304;
constexpr unsigned long TT_SOA_RESDLHZ_TOK = 305;
constexpr unsigned long TT_SOA_AVGHZ_TOK = 306;
constexpr unsigned long TT_SOA_MEANHZ_TOK = 307;
constexpr unsigned long TT_SOA_RESDLV_TOK = 308;
constexpr unsigned long TT_SOA_AVGV_TOK = 309;
constexpr unsigned long TT_SOA_MEANV_TOK = 310;
constexpr unsigned long TT_SOA_MAX_RESIDUAL_SD_TOK = 311;
constexpr unsigned long TT_SOA_RESDLSD_TOK = 312;
constexpr unsigned long TT_SOA_AVGSD_TOK = 313;
constexpr unsigned long TT_SOA_MEANSD_TOK = 314;
constexpr unsigned long TT_SOA_DEVHZ_TOK = 315;
constexpr unsigned long TT_SOA_DEVV_TOK = 316;
constexpr unsigned long TT_SOA_DEVSD_TOK = 317;
constexpr unsigned long M_SOA_AT_LEAST_ONE_TOK = 318;
constexpr unsigned long V_SOA_SETS_TOK = 319;
constexpr unsigned long V_SOA_POINTS_TOK = 320;
constexpr unsigned long P_SOA_MEASURED_SETS_TOK = 321;
constexpr unsigned long P_SOA_WITHIN_TOL_TOK = 322;
constexpr unsigned long P_SOA_COMPLETE_SETS_TOK = 323;
// Common texts.
constexpr unsigned long K_CONT_TOK = 5459;
// The result table looks up yes and no with 0 as the first argument of StringC, where the page
// labels pass APPL_TYPE; the number alone does not identify a text.
constexpr unsigned long V_YES_TOK = 5587;
constexpr unsigned long V_NO_TOK = 5588;
constexpr unsigned long P_DM_POINT_TOK = 6026;
// The messages of the result pages.
constexpr long MSG_AtLeastOne = 5909;
// Message numbers have the type long, whereas text numbers are unsigned long.
constexpr long MSG_NoDistance = 5905;
constexpr long MSG_StoreResults = 461;
} // namespace SOA::ResultTexts
