#pragma once

namespace GTK
{
// Where the page of a new or edited road job takes its words from: the toolkit's own
// management and the design importer's name the same lines with texts of their own.
struct RoadJobPageTextsS
{
    long lPageModule;
    unsigned long ulPage;
    long lEditTitleModule;
    unsigned long ulEditTitle;
    // Common texts.
    unsigned long ulName;
    unsigned long ulDescription;
    unsigned long ulCreator;
};

inline constexpr RoadJobPageTextsS TOOLKIT_ROAD_JOB_PAGE_TEXTS{0, 8677, 10010, 8695, 8655, 8697, 8696};
} // namespace GTK
