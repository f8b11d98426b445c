/*
 * Builds the score sheet from one shared template that has no controls; ClearHistory sets every
 * history cell to kEmpty.
 */
#include "DlgORezultat.h"

namespace {
const DialogTemplate& Layout() {
    static const DialogTemplate t{"Scoring", 291, 210, "MS Sans Serif", 8, {}};
    return t;
}
} // namespace

DlgORezultat::DlgORezultat(CWnd* parent) : CDialog(Layout(), parent) {}

void DlgORezultat::ClearHistory() {
    for (auto& column : m_history)
        column.fill(kEmpty);
}
