#include "Controls.h"
#include "DlgPlayerNames.h"
#include "DlgSkorost.h"
#include "DlgZvuk.h"
#include "HostName.h"
#include "Main.h"
#include "Profile.h"
#include "TestKit.h"

#include <gtest/gtest.h>

namespace {
int Int(const char* key) {
    return platform::GetProfileInt("Options", key, -99);
}
CString Text(const char* key) {
    return platform::GetProfileString("Options", key, "absent");
}
} // namespace

TEST(SpeedDialog, FreshProfileShowsTheGamesDefaultsAndSavesThem) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    DlgSkorost dialog;
    ui.dialogScript = [](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), CString("Speed"));
        EXPECT_EQ(d.GetDlgItemText(DlgSkorost::kSpeed1), CString("40"));
        EXPECT_EQ(d.GetDlgItemText(DlgSkorost::kSpeed2), CString("15"));
        EXPECT_EQ(d.GetDlgItemText(DlgSkorost::kSpeed3), CString("15"));
        EXPECT_EQ(d.GetDlgItemText(DlgSkorost::kSpeed4), CString("15"));
        EXPECT_TRUE(d.GetDlgItemText(DlgSkorost::kMinMax).IsEmpty());
        EXPECT_EQ(d.GetDlgItemText(DlgSkorost::kUnit2), CString("0.1 sec.*"));
        d.ClickButton(IDOK);
        return IDCANCEL;
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Int("Speed[1]"), 40);
    EXPECT_EQ(Int("Speed[2]"), 15);
    EXPECT_EQ(Int("Speed[3]"), 15);
    EXPECT_EQ(Int("Speed[4]"), 15);
    EXPECT_TRUE(ui.messageBoxes.empty());
}

TEST(SpeedDialog, LabelAtTheEndsOfTheAnimationRange) {
    struct Case {
        int stored;
        const char* label;
    };
    const Case cases[] = {{5, "Min."}, {100, "Max."}, {50, ""}};
    for (const Case& c : cases) {
        kit::TempProfile profile;
        kit::ScriptedUi ui;
        platform::WriteProfileInt("Options", "Speed[1]", c.stored);
        DlgSkorost dialog;
        CString label;
        ui.dialogScript = [&](CDialog& d) {
            label = d.GetDlgItemText(DlgSkorost::kMinMax);
            return IDCANCEL;
        };
        dialog.DoModal();
        EXPECT_EQ(label, CString(c.label)) << c.stored;
    }
}

TEST(SpeedDialog, ArrowLabelFollowsTheValueBeforeTheStep) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    platform::WriteProfileInt("Options", "Speed[1]", 99);
    DlgSkorost dialog;
    ui.dialogScript = [](CDialog& d) {
        auto* spin = static_cast<CSpinButtonCtrl*>(d.GetDlgItem(DlgSkorost::kSpin1));
        spin->Step(+1);
        EXPECT_EQ(d.GetDlgItemText(DlgSkorost::kSpeed1), CString("100"));
        EXPECT_TRUE(d.GetDlgItemText(DlgSkorost::kMinMax).IsEmpty());
        spin->Step(-1);
        EXPECT_EQ(d.GetDlgItemText(DlgSkorost::kSpeed1), CString("99"));
        EXPECT_EQ(d.GetDlgItemText(DlgSkorost::kMinMax), CString("Max."));
        return IDCANCEL;
    };
    dialog.DoModal();
    EXPECT_EQ(Int("Speed[1]"), 99) << "cancel writes nothing";
}

TEST(SpeedDialog, RefusesValuesOutsideTheirRanges) {
    struct Case {
        int id;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {DlgSkorost::kSpeed1, "4", "Please enter an integer between 5 and 100."},
        {DlgSkorost::kSpeed2, "x", "Please enter an integer."},
        {DlgSkorost::kSpeed3, "51", "Please enter an integer between 10 and 50."},
        {DlgSkorost::kSpeed4, "4", "Please enter an integer between 5 and 50."},
    };
    for (const Case& c : cases) {
        kit::TempProfile profile;
        kit::ScriptedUi ui;
        DlgSkorost dialog;
        ui.dialogScript = [&](CDialog& d) {
            d.SetDlgItemText(c.id, c.typed);
            d.ClickButton(IDOK);
            return IDCANCEL;
        };
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << c.typed;
        ASSERT_EQ(ui.messageBoxes.size(), 1u) << c.typed;
        EXPECT_EQ(ui.messageBoxes[0], CString(c.message));
        EXPECT_EQ(Int("Speed[1]"), -99) << "nothing is written";
    }
}

TEST(SoundDialog, IconFollowsTheBoxAndSaveWritesBothKeys) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    platform::WriteProfileInt("Options", "stereo", 1);
    DlgZvuk dialog;
    ui.dialogScript = [](CDialog& d) {
        EXPECT_EQ(d.IsDlgButtonChecked(DlgZvuk::kSound), BST_CHECKED);
        EXPECT_FALSE(d.GetDlgItem(DlgZvuk::kIconOn)->IsWindowHidden());
        EXPECT_TRUE(d.GetDlgItem(DlgZvuk::kIconOff)->IsWindowHidden());
        EXPECT_TRUE(d.GetDlgItem(DlgZvuk::kStereo)->IsWindowHidden());
        EXPECT_TRUE(d.GetDlgItem(DlgZvuk::kDownload)->IsWindowHidden());
        d.ClickButton(DlgZvuk::kSound);
        EXPECT_EQ(d.IsDlgButtonChecked(DlgZvuk::kSound), BST_UNCHECKED);
        EXPECT_TRUE(d.GetDlgItem(DlgZvuk::kIconOn)->IsWindowHidden());
        EXPECT_FALSE(d.GetDlgItem(DlgZvuk::kIconOff)->IsWindowHidden());
        d.ClickButton(IDOK);
        return IDCANCEL;
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Int("zvuk[0]"), 0);
    EXPECT_EQ(dialog.m_zvuk, 0);
    // Without the stereo files of the language the stereo setting becomes 0.
    EXPECT_EQ(Int("stereo"), Main::HaveStereoSounds() ? 1 : 0);
}

TEST(SoundDialog, CancelWritesNothing) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    DlgZvuk dialog;
    ui.dialogScript = [](CDialog& d) {
        d.ClickButton(DlgZvuk::kSound);
        return IDCANCEL;
    };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(Int("zvuk[0]"), -99);
}

TEST(PlayerNamesDialog, FreshProfileShowsDefaultsAndSaveStoresThem) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    DlgPlayerNames dialog;
    dialog.m_seatCount = 4;
    CString host = platform::HostName(9);
    if (host.IsEmpty()) host = "Player";
    ui.dialogScript = [&](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), CString("Players Names"));
        EXPECT_EQ(d.GetDlgItemText(DlgPlayerNames::kName1), host);
        EXPECT_EQ(d.GetDlgItemText(DlgPlayerNames::kName2), CString("Computer2"));
        EXPECT_EQ(d.GetDlgItemText(DlgPlayerNames::kName3), CString("Computer3"));
        EXPECT_EQ(d.GetDlgItemText(DlgPlayerNames::kName4), CString("Computer4"));
        d.ClickButton(IDOK);
        return IDCANCEL;
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Text("Name[1]"), host);
    EXPECT_EQ(Text("Name[2]"), CString("Computer2"));
    EXPECT_EQ(Text("Name[4]"), CString("Computer4"));
    if (Main::GetVoices() != 2) {
        EXPECT_EQ(Int("pl1s"), -99) << "no voice keys without voice buttons";
    }
}

TEST(PlayerNamesDialog, LayoutsForTwoThreeAndFourSeats) {
    struct Case {
        int seats;
        bool name2, name3, name4;
    };
    const Case cases[] = {{2, true, false, false}, {3, true, true, false}, {4, true, true, true}};
    for (const Case& c : cases) {
        kit::TempProfile profile;
        kit::ScriptedUi ui;
        DlgPlayerNames dialog;
        dialog.m_seatCount = c.seats;
        ui.dialogScript = [&](CDialog& d) {
            EXPECT_FALSE(d.GetDlgItem(DlgPlayerNames::kName1)->IsWindowHidden());
            EXPECT_EQ(!d.GetDlgItem(DlgPlayerNames::kName2)->IsWindowHidden(), c.name2) << c.seats;
            EXPECT_EQ(!d.GetDlgItem(DlgPlayerNames::kName3)->IsWindowHidden(), c.name3) << c.seats;
            EXPECT_EQ(!d.GetDlgItem(DlgPlayerNames::kName4)->IsWindowHidden(), c.name4) << c.seats;
            EXPECT_TRUE(d.GetDlgItem(DlgPlayerNames::kName5)->IsWindowHidden());
            if (Main::GetVoices() != 2) {
                for (int id = DlgPlayerNames::kMan1; id <= DlgPlayerNames::kWoman4; ++id) {
                    EXPECT_TRUE(d.GetDlgItem(id)->IsWindowHidden()) << id;
                }
            }
            if (c.seats == 2) {
                CRect moved;
                d.GetDlgItem(DlgPlayerNames::kName2)->GetWindowRect(&moved);
                CRect bottom;
                d.GetDlgItem(DlgPlayerNames::kName1)->GetWindowRect(&bottom);
                EXPECT_LT(moved.top, bottom.top) << "seat 2 sits at the top";
            }
            d.ClickButton(IDOK);
            return IDCANCEL;
        };
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(Text("Name[3]"), CString("Computer3")) << "all four names are written";
    }
}

TEST(PlayerNamesDialog, NamesAreLimitedAndCannotHoldSeparators) {
    struct Case {
        const char* typed;
        bool accepted;
    };
    const Case cases[] = {{"Ann", true}, {"Ann;Bob", false}, {"A\tB", false}, {"0123456789", true}};
    for (const Case& c : cases) {
        kit::TempProfile profile;
        kit::ScriptedUi ui;
        DlgPlayerNames dialog;
        ui.dialogScript = [&](CDialog& d) {
            d.SetDlgItemText(DlgPlayerNames::kName2, c.typed);
            d.ClickButton(IDOK);
            return IDCANCEL;
        };
        EXPECT_EQ(dialog.DoModal(), c.accepted ? IDOK : IDCANCEL) << c.typed;
        EXPECT_EQ(ui.messageBoxes.size(), c.accepted ? 0u : 1u) << c.typed;
        EXPECT_EQ(Text("Name[2]"), c.accepted ? CString(c.typed) : CString("absent")) << c.typed;
    }
    // A longer stored name is cut to what the edit holds.
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    platform::WriteProfileString("Options", "Name[3]", "ABCDEFGHIJKLMN");
    DlgPlayerNames dialog;
    ui.dialogScript = [](CDialog& d) {
        d.ClickButton(IDOK);
        return IDCANCEL;
    };
    dialog.DoModal();
    EXPECT_EQ(Text("Name[3]"), CString("ABCDEFGHIJ"));
}
