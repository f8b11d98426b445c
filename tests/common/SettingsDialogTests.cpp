/*
 * Tests the settings dialogs: screen size and table colours, card faces, backs and designs from
 * plug-ins, the four speeds, sound, and player names. Each dialog runs modally under
 * kit::ScriptedUi, whose dialogScript receives the live dialog and clicks and types into it.
 * DoModal gives back the script's result only when no click has already closed the dialog. Every
 * test has its own kit::TempProfile, and Int and Text read keys back with sentinel defaults, so an
 * unwritten key shows as -99 or absent. PluginFolder replaces the plug-in folder with copies under
 * chosen names.
 */
#include "CardArtLibrary.h"
#include "CardArtLoader.h"
#include "Controls.h"
#include "DlgEkran.h"
#include "DlgKarti.h"
#include "DlgPlayerNames.h"
#include "DlgSkorost.h"
#include "DlgZvuk.h"
#include "HostName.h"
#include "Main.h"
#include "Profile.h"
#include "TestKit.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
int Int(const char* key) {
    return platform::GetProfileInt("Options", key, -99);
}
CString Text(const char* key) {
    return platform::GetProfileString("Options", key, "absent");
}

// Clicks OK and then returns IDCANCEL. A DoModal result of IDOK shows that OK itself closed the
// dialog; IDCANCEL shows the dialog refused to close.
int Save(CDialog& d) {
    d.ClickButton(IDOK);
    return IDCANCEL;
}

CSliderCtrl* Slider(CDialog& d, int id) {
    return static_cast<CSliderCtrl*>(d.GetDlgItem(id));
}

// The three sliders' positions and their labels.
std::vector<int> Sliders(CDialog& d) {
    std::vector<int> values;
    for (auto [slider, label] :
         {std::pair{DlgEkran::kRed, DlgEkran::kRedValue}, std::pair{DlgEkran::kGreen, DlgEkran::kGreenValue},
          std::pair{DlgEkran::kBlue, DlgEkran::kBlueValue}}) {
        values.push_back(Slider(d, slider)->GetPos());
        EXPECT_EQ(d.GetDlgItemText(label), Main::IntToString(values.back()));
    }
    return values;
}
} // namespace

TEST(ScreenDialog, SizeChoiceFollowsTheStoredValueAndTheScreen) {
    struct Case {
        int ekran, screenWidth, size;
    };
    // A stored 0 lets the screen decide: large at widths 1024 and 1280, small at 800. A stored 1
    // or 2 picks small or large, so the setting is the choice plus one; the saved 1 after clicking
    // Small below agrees.
    const Case cases[] = {{0, 1280, 1}, {0, 1024, 1}, {0, 800, 0}, {1, 1280, 0}, {2, 800, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(DlgEkran::SizeChoice(c.ekran, c.screenWidth), c.size) << c.ekran << " " << c.screenWidth;
}

TEST(ScreenDialog, OpensOnTheTableColourAndSavesTheChoices) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    platform::WriteProfileInt("Options", "ekran", 2);
    DlgEkran dialog;
    ui.dialogScript = [](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), CString("Screen"));
        // ekran 2 opens on the large size, and the colour buttons start on the table, whose
        // default colour the sliders show.
        EXPECT_EQ(d.IsDlgButtonChecked(DlgEkran::kLarge), BST_CHECKED);
        EXPECT_EQ(d.IsDlgButtonChecked(DlgEkran::kTable), BST_CHECKED);
        EXPECT_EQ(Sliders(d), (std::vector<int>{0, 128, 0}));
        // Switching to the frame loads its colours into the sliders. The red dragged to 0 survives
        // the switch to the background, as the saved R[0] of 0 shows.
        d.ClickButton(DlgEkran::kFrame);
        EXPECT_EQ(Sliders(d), (std::vector<int>{129, 70, 10}));
        Slider(d, DlgEkran::kRed)->Drag(0);
        EXPECT_EQ(d.GetDlgItemText(DlgEkran::kRedValue), CString("0"));
        d.ClickButton(DlgEkran::kBackground);
        EXPECT_EQ(Sliders(d), (std::vector<int>{110, 100, 14}));
        Slider(d, DlgEkran::kBlue)->Drag(255);
        EXPECT_FALSE(kit::SaveBuffer(&d, "screen_dialog_large").empty());
        d.ClickButton(DlgEkran::kSmall);
        EXPECT_FALSE(kit::SaveBuffer(&d, "screen_dialog").empty());
        return Save(d);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Int("ekran"), 1);
    // Each part keeps only its own edits: frame red 0, background blue 255, and the table as it
    // opened.
    const std::pair<const char*, int> written[] = {{"R[0]", 0},   {"G[0]", 70},  {"B[0]", 10},
                                                   {"R[1]", 110}, {"G[1]", 100}, {"B[1]", 255},
                                                   {"R[2]", 0},   {"G[2]", 128}, {"B[2]", 0}};
    for (auto [key, value] : written)
        EXPECT_EQ(Int(key), value) << key;

    // Cancel writes nothing.
    kit::TempProfile fresh;
    // A fresh profile is needed because the saved run above already wrote G[2] and ekran.
    ui.dialogScript = [](CDialog& d) {
        Slider(d, DlgEkran::kGreen)->Drag(3);
        return IDCANCEL;
    };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(Int("G[2]"), -99);
    EXPECT_EQ(Int("ekran"), -99);
}

TEST(ScreenDialog, ComponentsEditedByHandStayWithinTheSlidersRange) {
    struct Case {
        int stored, shown;
    };
    // Values outside 0 to 255 are clamped when shown, and the clamped value is what Save writes:
    // 300 becomes 255 and -5 becomes 0.
    const Case cases[] = {{300, 255}, {-5, 0}, {77, 77}};
    for (const Case& c : cases) {
        kit::TempProfile profile;
        kit::ScriptedUi ui;
        platform::WriteProfileInt("Options", "G[2]", c.stored);
        DlgEkran dialog;
        ui.dialogScript = [&](CDialog& d) {
            EXPECT_EQ(Sliders(d)[1], c.shown) << c.stored;
            return Save(d);
        };
        dialog.DoModal();
        EXPECT_EQ(Int("G[2]"), c.shown) << c.stored;
    }
}

TEST(ScreenDialog, PreviewPaintsTheChosenColoursForEachSize) {
    DlgEkran dialog;
    dialog.m_R = {1, 2, 3};
    dialog.m_G = {10, 20, 30};
    dialog.m_B = {100, 200, 250};
    const COLORREF blank = RGB(255, 255, 255);
    struct Case {
        int size;
        POINT at;
        COLORREF colour;
    };
    // Index 0 paints the rim, 1 the background and 2 the cloth. The shadow is the background times
    // 0.65 truncated, so 2, 20, 200 gives 1, 13, 130. Size 0 paints only cloth and rim.
    const Case cases[] = {
        {1, {80, 50}, RGB(3, 30, 250)},               // cloth
        {1, {80, 1}, RGB(1, 10, 100)},                // rim
        {1, {180, 140}, RGB(2, 20, 200)},             // background
        {1, {100, 110}, RGB(int(2 * 0.65), 13, 130)}, // shadow under the front edge
        {0, {80, 50}, RGB(3, 30, 250)},
        {0, {80, 1}, RGB(1, 10, 100)},
        {0, {180, 140}, blank}, // no background, shadows or legs
        {0, {100, 110}, blank},
    };
    for (const Case& c : cases) {
        kit::Canvas canvas(205, 160, blank);
        dialog.DrawPreview(&canvas.dc, c.size);
        EXPECT_EQ(canvas.dc.GetPixel(c.at), c.colour) << c.size << " at " << c.at.x << "," << c.at.y;
    }
}

namespace {
// A plug-in folder with copies of shipped plug-ins under names of our choice.
struct PluginFolder {
    // Copies each shipped plug-in into a temporary folder under its second name and points the
    // plug-in variable there, so the dialogs see only these copies.
    explicit PluginFolder(std::initializer_list<std::pair<const char*, const char*>> copies) {
        namespace fs = std::filesystem;
        const fs::path from = platform::PluginDir().ToUtf8();
        for (auto [shipped, as] : copies)
            fs::copy_file(from / (std::string(shipped) + ".so"),
                          fs::path(folder.Path()) / (std::string(as) + ".so"));
        setenv("TRUMVALE_PLUGIN_DIR", folder.Path().c_str(), 1);
    }
    // The variable is unset in the destructor body, which runs before the folder member is
    // destroyed.
    ~PluginFolder() { unsetenv("TRUMVALE_PLUGIN_DIR"); }
    kit::TempDir folder;
};

std::vector<CString> Entries(CDialog& d, int id) {
    auto* list = static_cast<CComboBox*>(d.GetDlgItem(id));
    std::vector<CString> entries(std::size_t(list->GetCount()));
    for (int i = 0; i < list->GetCount(); ++i)
        list->GetLBText(i, entries[std::size_t(i)]);
    return entries;
}

void Choose(CDialog& d, int list, int index) {
    // SetCurSel raises no selection-change notification, so the handler is called directly, as a
    // user's choice would call it.
    static_cast<CComboBox*>(d.GetDlgItem(list))->SetCurSel(index);
    d.OnSelChange(list);
}

// Paints the preview as the dialog would and returns the canvas.
std::unique_ptr<kit::Canvas> Paint(DlgKarti& d) {
    // The canvas is returned so that a test can compare two paints pixel by pixel.
    auto canvas = std::make_unique<kit::Canvas>(360, 450, RGB(255, 255, 255));
    d.DrawPreview(&canvas->dc);
    return canvas;
}

// Sets the face and back plug-in names and the chosen design before the dialog opens.
void Prepare(DlgKarti& dialog, const char* face, const char* back, int grab) {
    dialog.m_face = face;
    dialog.m_back = back;
    dialog.m_grab = grab;
}
} // namespace

TEST(CardsDialog, ListsTheShippedSetsAndChoosesAnotherGroup) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    DlgKarti dialog;
    Prepare(dialog, "cards_2", "back_3", 4);
    ui.dialogScript = [&](CDialog& d) {
        // The lists hold one entry per shipped group, in order. cards_2 and back_3 select the
        // second face entry and the third back entry.
        EXPECT_EQ(Entries(d, DlgKarti::kFaceList), (std::vector<CString>{"Kardelo", "Windows"}));
        EXPECT_EQ(Entries(d, DlgKarti::kBackList),
                  (std::vector<CString>{"Default", "Windows", "Erotic", "Cars", "Stars", "Movies"}));
        EXPECT_EQ(dialog.m_comboFace.GetCurSel(), 1);
        EXPECT_EQ(dialog.m_comboBack.GetCurSel(), 2);
        Paint(dialog);
        EXPECT_EQ(d.GetDlgItemText(DlgKarti::kFirstName + 7), CString("Girl8"));
        // Choosing another back group selects back_1, resets the design to 1 and clears the name
        // labels; the next paint fills them with that group's names.
        Choose(d, DlgKarti::kBackList, 0);
        EXPECT_EQ(dialog.m_back, CString("back_1"));
        EXPECT_EQ(dialog.m_grab, 1);
        for (int label = DlgKarti::kFirstName; label < DlgKarti::kFirstName + 8; ++label)
            EXPECT_TRUE(d.GetDlgItemText(label).IsEmpty()) << label;
        Paint(dialog);
        EXPECT_EQ(d.GetDlgItemText(DlgKarti::kFirstName), CString("Default"));
        EXPECT_EQ(d.GetDlgItemText(DlgKarti::kFirstName + 1), CString("Joker"));
        EXPECT_TRUE(d.GetDlgItemText(DlgKarti::kFirstName + 2).IsEmpty()) << "back_1 has two designs";
        Choose(d, DlgKarti::kFaceList, 0);
        EXPECT_EQ(dialog.m_face, CString("cards_1"));
        EXPECT_FALSE(kit::SaveBuffer(&d, "cards_dialog").empty());
        return Save(d);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Text("face"), CString("absent")) << "the dialog itself writes nothing";
}

TEST(CardsDialog, ListsOnlyThePlugInsPresentInOrder) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    // Only cards_1, cards_3, back_1 and back_50 are present. The face entries follow whichever
    // face files exist.
    PluginFolder plugins(
        {{"cards_1", "cards_1"}, {"cards_2", "cards_3"}, {"back_1", "back_1"}, {"back_2", "back_50"}});
    DlgKarti dialog;
    Prepare(dialog, "cards_1", "back_1", 1);
    ui.dialogScript = [&](CDialog& d) {
        EXPECT_EQ(Entries(d, DlgKarti::kFaceList), (std::vector<CString>{"Kardelo", "Windows"}));
        EXPECT_EQ(Entries(d, DlgKarti::kBackList), (std::vector<CString>{"Default"})) << "no 50th group";
        Choose(d, DlgKarti::kFaceList, 1);
        return Save(d);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Entry 1 maps to the file actually present, cards_3, not to a name built from its position.
    EXPECT_EQ(dialog.m_face, CString("cards_3"));
}

TEST(CardsDialog, ADesignIsChosenByItsPressedPicture) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    DlgKarti dialog;
    Prepare(dialog, "cards_1", "back_2", 1);
    ui.dialogScript = [&](CDialog& d) {
        auto plain = Paint(dialog);
        // The picture starts at (100, 202) and is 71 pixels wide, so x + 71 is the first column
        // outside it.
        const POINT two = dialog.m_designXY[2];
        EXPECT_EQ(two.x, 100);
        EXPECT_EQ(two.y, 202);
        // Edges and the pixel just past the picture are no hit.
        for (CPoint miss :
             {CPoint(two.x, two.y + 10), CPoint(two.x + 10, two.y), CPoint(two.x + 71, two.y + 10)}) {
            dialog.OnLButtonDown(0, miss);
            EXPECT_EQ(dialog.m_grab, 1);
        }
        // A press inside chooses design 2 at once and marks it pressed. The pressed paint shows it
        // inverted and moves the frame colour away from design 1, whose frame stood at 20 - 4.
        dialog.OnLButtonDown(0, CPoint(two.x + 30, two.y + 40));
        EXPECT_EQ(dialog.m_grab, 2);
        EXPECT_EQ(dialog.m_pressed, 2);
        auto pressed = Paint(dialog);
        const COLORREF before = plain->dc.GetPixel(two.x + 30, two.y + 40);
        EXPECT_EQ(pressed->dc.GetPixel(two.x + 30, two.y + 40), before ^ RGB(255, 255, 255)) << "inverted";
        EXPECT_EQ(pressed->dc.GetPixel(two.x - 4, two.y + 50), RGB(0, 0, 100)) << "the frame moved";
        EXPECT_NE(pressed->dc.GetPixel(20 - 4, 202 + 50), RGB(0, 0, 100));
        // Released outside every design: the choice stays.
        dialog.OnLButtonUp(0, CPoint(5, 5));
        // Releasing clears only the pressed mark, so the next paint shows the plain picture again.
        EXPECT_EQ(dialog.m_pressed, 0);
        EXPECT_EQ(Paint(dialog)->dc.GetPixel(two.x + 30, two.y + 40), before);
        return Save(d);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_grab, 2);
}

TEST(CardsDialog, NeverOffersADesignOutsideTheGroup) {
    struct Case {
        const char* back;
        int grab;
        int shown;  // the design the dialog frames
        bool eight; // the group has a design 8 to click
    };
    // A design past the group's count, or design 0, falls back to 1. A missing group shows the
    // first group's design 1 with no message while m_back keeps the missing name. back_4 keeps
    // design 7.
    const Case cases[] = {
        {"back_1", 5, 1, false}, // the group has two designs
        {"back_3", 0, 1, true},
        {"back_9", 4, 1, false}, // missing: the first group's design 1, the name kept
        {"back_4", 7, 7, true},
    };
    for (const Case& c : cases) {
        kit::TempProfile profile;
        kit::ScriptedUi ui;
        DlgKarti dialog;
        Prepare(dialog, "cards_1", c.back, c.grab);
        ui.dialogScript = [&](CDialog& d) {
            Paint(dialog);
            EXPECT_EQ(dialog.m_grab, c.shown) << c.back;
            // Where design 8 stands; nothing is hit when the group has fewer.
            dialog.OnLButtonDown(0, CPoint(260 + 30, 325 + 40));
            EXPECT_EQ(dialog.m_pressed, c.eight ? 8 : 0) << c.back;
            return Save(d);
        };
        EXPECT_EQ(dialog.DoModal(), IDOK) << c.back;
        EXPECT_EQ(dialog.m_back, CString(c.back)) << c.back;
        // A hit on design 8 chooses it, so the saved design is 8 where the group has one and the
        // shown design otherwise.
        EXPECT_EQ(dialog.m_grab, c.eight ? 8 : c.shown) << c.back;
        EXPECT_TRUE(ui.messageBoxes.empty()) << c.back;
    }
}

TEST(CardsDialog, GetMoreOpensTheDownloadsPageOnly) {
    for (bool opens : {true, false}) {
        kit::TempProfile profile;
        kit::ScriptedUi ui;
        ui.shellOpens = opens;
        DlgKarti dialog;
        Prepare(dialog, "cards_1", "back_1", 1);
        bool stillOpen = false;
        ui.dialogScript = [&](CDialog& d) {
            // The button opens the page named by the downloads_online text and leaves the dialog
            // running whether or not the shell opens it.
            d.ClickButton(DlgKarti::kGetMore);
            stillOpen = static_cast<DlgKarti&>(d).IsModalRunning();
            return IDCANCEL;
        };
        dialog.DoModal();
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(ui.openedAddresses, std::vector<CString>{Main::LanguageText("downloads_online")});
        EXPECT_EQ(ui.messageBoxes.size(), opens ? 0u : 1u) << "told when nothing opens the page";
    }
}

TEST(CardsDialog, WithoutAnyBackGroupTheUserIsToldAndTheProgramEnds) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    PluginFolder plugins({{"cards_1", "cards_1"}});
    std::vector<int> exits;
    // The handler records the status instead of ending the process, so the test outlives the
    // program's end; it is reset after the dialog.
    CardArtLoader::SetExitHandler([&](int status) { exits.push_back(status); });
    DlgKarti dialog;
    Prepare(dialog, "cards_1", "back_2", 1);
    ui.dialogScript = [&](CDialog& d) {
        // Both messages have come before the script runs, that is while the dialog opens. The back
        // list stays empty, and painting still runs with no group.
        EXPECT_EQ(ui.messageBoxes.size(), 2u) << "told as the dialog opens";
        EXPECT_TRUE(Entries(d, DlgKarti::kBackList).empty());
        Paint(dialog);
        return IDCANCEL;
    };
    dialog.DoModal();
    CardArtLoader::SetExitHandler(nullptr);
    EXPECT_EQ(ui.messageBoxes,
              (std::vector<CString>{"Missing file back_2.so", Main::LanguageText("Download this fail from") +
                                                                  " " + Main::LanguageText("domain")}));
    // Exactly one exit is requested, with the missing-art status.
    EXPECT_EQ(exits, std::vector<int>{CardArtLoader::kMissingArtStatus});
}

TEST(SpeedDialog, FreshProfileShowsTheGamesDefaultsAndSavesThem) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    DlgSkorost dialog;
    // A fresh profile shows each game's default: 40 for the flight and 15 for the other three. The
    // end label is empty because 40 lies inside 5 to 100.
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

TEST(SpeedDialog, ShowsTheValuesTheGamesUseForHandEditedKeys) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    profile.Write("[Options]\nSpeed[1]=0\nSpeed[2]=99999\nSpeed[3]=-1\nSpeed[4]=x\n");
    DlgSkorost dialog;
    std::vector<CString> shown;
    ui.dialogScript = [&](CDialog& d) {
        for (int id : {DlgSkorost::kSpeed1, DlgSkorost::kSpeed2, DlgSkorost::kSpeed3, DlgSkorost::kSpeed4})
            shown.push_back(d.GetDlgItemText(id));
        EXPECT_EQ(d.GetDlgItemText(DlgSkorost::kMinMax), CString("Min."));
        return IDCANCEL;
    };
    dialog.DoModal();
    // Each field shows its clamped value: 0 rises to 5, 99999 falls to 50, -1 rises to 10, and the
    // non-numeric x shows as 5. With the first field at 5, the end label reads Min.
    EXPECT_EQ(shown, (std::vector<CString>{"5", "50", "10", "5"}));
    EXPECT_EQ(Main().AnimationSpeed, 5) << "the flight step the games use";
}

TEST(SpeedDialog, ArrowLabelFollowsTheValueBeforeTheStep) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    platform::WriteProfileInt("Options", "Speed[1]", 99);
    DlgSkorost dialog;
    ui.dialogScript = [](CDialog& d) {
        auto* spin = static_cast<CSpinButtonCtrl*>(d.GetDlgItem(DlgSkorost::kSpin1));
        // The label is worked out from the value before the step. 99 stepping to 100 leaves it
        // empty, since 99 is no end, and 100 stepping back to 99 shows Max.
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
    // The ranges are 5 to 100 for the first field, 10 to 50 for the second and third, and 5 to 50
    // for the fourth. A non-number gets its own message.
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
        int focused = 0;
        ui.dialogScript = [&](CDialog& d) {
            // The caret is elsewhere when Save is pressed; the refused field takes it.
            d.GetDlgItem(c.id == DlgSkorost::kSpeed4 ? DlgSkorost::kSpeed1 : DlgSkorost::kSpeed4)->SetFocus();
            d.SetDlgItemText(c.id, c.typed);
            d.ClickButton(IDOK);
            focused = kit::FocusedControl(d);
            return IDCANCEL;
        };
        // A refused OK leaves the dialog open, so DoModal returns the script's IDCANCEL.
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << c.typed;
        EXPECT_EQ(focused, c.id) << c.typed;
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
        EXPECT_FALSE(kit::SaveBuffer(&d, "sound_dialog_on").empty());
        // Unticking the box swaps the icons at once, before anything is saved.
        d.ClickButton(DlgZvuk::kSound);
        EXPECT_FALSE(kit::SaveBuffer(&d, "sound_dialog_off").empty());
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
    // The first name defaults to the text from HostName(9), or Player when that is empty; the
    // other seats default to Computer followed by their number.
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
            // Name fields past the seat count are hidden, and the fifth always is. The voice
            // buttons are hidden unless two voice sets exist.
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
            // With two seats, the seat 2 field is moved above seat 1, as the table draws seat 2 of
            // a two-player game at the top.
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
    // Names holding ';' or a tab are refused with one message, and nothing is saved. Ten
    // characters, what the edit holds, are accepted.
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
    // The 14-character stored name is cut to its first 10 characters when shown, and Save writes
    // the cut text back.
    EXPECT_EQ(Text("Name[3]"), CString("ABCDEFGHIJ"));
}
