/*
 * Formats integers with std::to_string, so the text is plain decimal without grouping.
 */
#include "Helper.h"

#include <string>

CString Helper::IntToText(int n) const {
    return CString(std::to_string(n).c_str());
}
