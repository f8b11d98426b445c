/*
 * Shows and stores four speed values, an animation speed and three timers in tenths of a second,
 * each with an edit and a spin button. OnInitDialog reads the values and sets each spin's range
 * from the settings limits. DoDataExchange checks typed values against the same limits, and OnOK
 * writes all four under Options as Speed[1] to Speed[4]. The label beside the first value reads
 * Min. or Max. at its limits and follows the spin button through OnDeltaPos.
 */
#include "DlgSkorost.h"

#include "Main.h"
#include "Settings.h"

#include <string>

namespace {
DialogTemplate SpeedTemplate() {
    return {
        "Speed",
        132,
        191,
        "MS Sans Serif",
        8,
        {
            {DlgSkorost::kAnimationGroup, DialogControl::GroupBox, 0, "Animation Speed", 5, 2, 120, 40},
            {DlgSkorost::kMinMax, DialogControl::Static, 0, "", 18, 18, 22, 12},
            {DlgSkorost::kSpeed1, DialogControl::Edit, ES_CENTER | WS_BORDER, "", 44, 16, 30, 14},
            {DlgSkorost::kSpin1, DialogControl::UpDown, 0, "", 84, 15, 11, 17},
            {DlgSkorost::kBiddingGroup, DialogControl::GroupBox, 0, "Bidding Time", 5, 45, 120, 40},
            {DlgSkorost::kUnit2, DialogControl::Static, 0, "", 11, 64, 29, 8},
            {DlgSkorost::kSpeed2, DialogControl::Edit, ES_CENTER | WS_BORDER, "", 44, 61, 30, 14},
            {DlgSkorost::kSpin2, DialogControl::UpDown, 0, "", 84, 59, 11, 17},
            {DlgSkorost::kReleaseGroup, DialogControl::GroupBox, 0, "Card release time", 5, 88, 120, 40},
            {DlgSkorost::kUnit3, DialogControl::Static, 0, "", 11, 107, 29, 8},
            {DlgSkorost::kSpeed3, DialogControl::Edit, ES_CENTER | WS_BORDER, "", 44, 104, 30, 14},
            {DlgSkorost::kSpin3, DialogControl::UpDown, 0, "", 84, 102, 11, 17},
            {DlgSkorost::kGatheringGroup, DialogControl::GroupBox, 0, "Card gathering time", 5, 128, 120, 40},
            {DlgSkorost::kUnit4, DialogControl::Static, 0, "", 11, 147, 29, 8},
            {DlgSkorost::kSpeed4, DialogControl::Edit, ES_CENTER | WS_BORDER, "", 43, 144, 30, 14},
            {DlgSkorost::kSpin4, DialogControl::UpDown, 0, "", 83, 142, 11, 17},
            {IDOK, DialogControl::DefPushButton, 0, "Save", 91, 170, 34, 14},
        }};
}

constexpr int kSpins[] = {DlgSkorost::kSpin1, DlgSkorost::kSpin2, DlgSkorost::kSpin3, DlgSkorost::kSpin4};

// SpeedKey(3) gives "Speed[3]".
CString SpeedKey(int n) {
    return CString(("Speed[" + std::to_string(n) + "]").c_str());
}
} // namespace

DlgSkorost::DlgSkorost(CWnd* parent) : CDialog(SpeedTemplate(), parent) {}

BOOL DlgSkorost::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(Main::LanguageText("Speed"));
    // Only the three timers get the unit label; the first row has the Min./Max. label in its
    // place.
    const CString unit = "0.1 " + Main::LanguageText("sec") + ".*";
    for (int id : {kUnit2, kUnit3, kUnit4})
        SetDlgItemText(id, unit);
    SetDlgItemText(kAnimationGroup, Main::LanguageText("Animation Speed"));
    SetDlgItemText(kBiddingGroup, Main::LanguageText("Bidding Time"));
    SetDlgItemText(kReleaseGroup, Main::LanguageText("Card release time"));
    SetDlgItemText(kGatheringGroup, Main::LanguageText("Card gathering time"));
    SetDlgItemText(IDOK, Main::LanguageText("Save"));

    // The values the games use: the same defaults, and a value edited by hand within the
    // range, so that Save on a fresh profile changes nothing.
    int* speeds[] = {&m_speed1, &m_speed2, &m_speed3, &m_speed4};
    for (int n = 1; n <= 4; ++n) {
        *speeds[n - 1] = settings::ReadSpeed(n, settings::DefaultSpeed(n));
        // A missing spin button is skipped, but its value is still read.
        if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(kSpins[n - 1]))) {
            spin->SetRange(settings::SpeedMin(n), settings::SpeedMax(n));
            spin->SetPos(*speeds[n - 1]);
        }
    }
    m_minMax.Empty();
    UpdateMinMax();
    UpdateData(FALSE);
    return TRUE;
}

void DlgSkorost::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, kMinMax, m_minMax);
    int* speeds[] = {&m_speed1, &m_speed2, &m_speed3, &m_speed4};
    const int ids[] = {kSpeed1, kSpeed2, kSpeed3, kSpeed4};
    // Stops at the first failed field, so a bad value keeps the later fields from being exchanged
    // or checked.
    for (int n = 1; n <= 4 && !dx->m_failed; ++n) {
        DDX_Text(dx, ids[n - 1], *speeds[n - 1]);
        if (!dx->m_failed) DDV_MinMaxInt(dx, *speeds[n - 1], settings::SpeedMin(n), settings::SpeedMax(n));
    }
}

void DlgSkorost::UpdateMinMax() {
    // Compares the member, not the edit, so a caller must run UpdateData(TRUE) first to see a
    // typed value.
    if (m_speed1 == settings::SpeedMin(1))
        m_minMax = Main::LanguageText("Min.");
    else if (m_speed1 == settings::SpeedMax(1))
        m_minMax = Main::LanguageText("Max.");
    else
        m_minMax.Empty();
}

void DlgSkorost::OnDeltaPos(int id) {
    if (id != kSpin1) return;
    // The label follows the value the box held before this step.
    if (!UpdateData(TRUE)) return;
    UpdateMinMax();
    // Pushes the new label out together with the values just read.
    UpdateData(FALSE);
}

void DlgSkorost::OnOK() {
    if (!UpdateData(TRUE)) return;
    // Reached only when all four values passed their range checks.
    const int speeds[] = {m_speed1, m_speed2, m_speed3, m_speed4};
    for (int n = 1; n <= 4; ++n)
        platform::WriteProfileInt("Options", SpeedKey(n), speeds[n - 1]);
    EndDialog(IDOK);
}
