/*
 * Gathers the numbers by which pages and message boxes ask for their texts. TXT_ numbers belong to
 * the application's module and are used with APPL_TYPE, TOK_ numbers to the common module 0; with
 * the wrong module the same number asks for a different text. The nested namespace keeps the names
 * apart from those of ResultTexts, which has a TXT_Continue of its own.
 */
#pragma once
// The texts of the point-group pages and of the application's frame in the application's
// text module, and the common texts they use.

namespace SOA::PointGroupTexts
{
// These numbers are keys into the text module: changing one compiles without complaint but shows
// another text. Being constexpr at namespace scope, each constant is local to the source file that
// includes it, so the header can be included widely.
constexpr unsigned long TXT_QuitAsk = 60;
constexpr unsigned long TXT_Continue = 7;
constexpr unsigned long TXT_Store = 127;
constexpr unsigned long TXT_AddPoints = 120;
constexpr unsigned long TXT_DeletePoint = 121;
constexpr unsigned long TXT_DeleteAll = 122;
constexpr unsigned long TXT_PointsTab = 124;
constexpr unsigned long TXT_EditGroupTitle = 125;
constexpr unsigned long TXT_NewGroupTitle = 126;
constexpr unsigned long TXT_GroupName = 128;
constexpr unsigned long TXT_SelectionTitle = 130;
constexpr unsigned long TXT_SelectionInfo = 131;
constexpr unsigned long TXT_OldGroup = 132;
constexpr unsigned long TXT_NewGroup = 133;
constexpr unsigned long TXT_DeleteGroupAsk = 140;
constexpr unsigned long TXT_AllJobPoints = 161;
constexpr unsigned long TXT_UseForSets = 162;
constexpr unsigned long TXT_ManageMeasure = 163;
constexpr unsigned long TXT_ManageContinue = 164;
constexpr unsigned long TXT_ManageEdit = 165;
constexpr unsigned long TXT_ManageInfo = 166;
constexpr unsigned long TXT_ManageTitle = 167;
constexpr unsigned long TXT_EditPoint = 168;
constexpr unsigned long TXT_ExistTitle = 169;
// The number after this one isn't free: the point list's column headers use 171 and 172 of the
// AngleRounds module as literals, just as its view titles use 408 to 412.
constexpr unsigned long TXT_ExistInfo = 170;
constexpr unsigned long TXT_PropertyTitle = 173;
constexpr unsigned long TXT_FromJobTitle = 174;
constexpr unsigned long TXT_Mark = 175;
constexpr unsigned long TXT_PointsAdded = 176;
constexpr unsigned long TXT_GroupLine = 185;
constexpr unsigned long TXT_MarkFirst = 209;
constexpr unsigned long TXT_NewGroupInfo = 413;
constexpr unsigned long TXT_AddPointsTitle = 414;
constexpr unsigned long TXT_AddPointsInfo = 415;
constexpr unsigned long TXT_MeasurePoints = 416;
constexpr unsigned long TXT_JobPoints = 417;
// The group's point count has a text of its own: text 111 names the residuals' column set
// of the result lists.
constexpr unsigned long TXT_PointCount = 418;
constexpr unsigned long TXT_NewList = 419;
// The module's own NONE: the common text 5218 reads "Design" in the texts the keys share.
constexpr unsigned long TXT_UnmarkAll = 422;
constexpr unsigned long TXT_Date = 118;
constexpr unsigned long TXT_Time = 119;
constexpr unsigned long TXT_PointGroups = 115;
constexpr unsigned long TXT_NoPoints = 85;
constexpr unsigned long TXT_Map = 27;
constexpr unsigned long TXT_Plot = 30;
// The use-for-sets choices, by measuring method.
constexpr unsigned long TXT_UseA1A2B2B1 = 179;
// The numbers don't follow the order of the entries here (179, 178, 180), so a choice can't be
// worked out by adding an offset to the first one.
constexpr unsigned long TXT_UseA1A2B1B2 = 178;
constexpr unsigned long TXT_UseA1B1A2B2 = 180;
constexpr unsigned long TXT_UseA1B1B2A2 = 181;
constexpr unsigned long TXT_UseA1B1C1D1 = 182;
constexpr unsigned long TXT_FaceOneOnly = 76;
constexpr unsigned long TXT_AimingOff = 74;
constexpr unsigned long TXT_AimingAsk = 75;
constexpr unsigned long TXT_Aim = 138;
constexpr unsigned long TXT_PrismConstant = 21;
constexpr unsigned long TXT_AutoSurvey = 20;
constexpr unsigned long TXT_GroupStored = 428;
constexpr unsigned long TXT_GroupNotStored = 429;

// Common texts.
constexpr unsigned long TOK_Config = 5116;
constexpr unsigned long TOK_Ok = 5457;
constexpr unsigned long TOK_No = 5588;
constexpr unsigned long TOK_Job = 9949;
constexpr unsigned long TOK_All = 5728;
// The new-group page passes this number to its message box twice, once as the message's number and
// once as its text.
constexpr unsigned long TOK_NameExists = 65;
constexpr unsigned long TOK_PointId = 6026;
constexpr unsigned long TOK_ReflHeight = 5691;
constexpr unsigned long TOK_AvgCount = 5706;
constexpr unsigned long TOK_PrecAim = 10574;
constexpr unsigned long TOK_TargetView = 9692;
constexpr unsigned long TOK_Previous = 7066;
constexpr unsigned long TOK_Next = 7067;

// Messages.
constexpr long KIND_Info = 1;
constexpr long KIND_Question = 2;
constexpr long KIND_Warning = 3;
constexpr long ANSWER_Yes = 4;
constexpr long BUTTONS_YesNo = 12;
// MSG_ constants are signed like the kinds, while text tokens are unsigned.
constexpr long MSG_FaceOneOnly = 5915;
constexpr long MSG_AimingOff = 5917;
constexpr long MSG_QuitAsk = 5918;
constexpr long MSG_NoPoints = 5919;
constexpr long MSG_DeleteGroup = 9999;
} // namespace SOA::PointGroupTexts
