#pragma once
#include "GUI/StandardDialogC.h"

namespace THP
{
class THPModelC;

// The code page of the result: the job's code the hidden point is stored with and its
// description. The code is the survey model's, so that it is stored with the point in the
// point's own transaction and stays over a return to the survey.
class CodePageDialogC : public GUI::StandardDialogC
{
public:
    explicit CodePageDialogC(THPModelC* poThpModel);
};
} // namespace THP
