// Turns bid levels into text.
#pragma once

#include "CString.h"

class Helper {
  public:
    virtual ~Helper() = default;
    // The decimal text of n, with a minus sign when n is negative.
    CString IntToText(int n) const;
};
