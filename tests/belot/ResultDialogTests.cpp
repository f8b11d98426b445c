/*
 * Tests the deal result dialogs. DlgDetails maps played card codes to picture ids for each game
 * and places the played cards trick by trick in the row of the seat that won each trick.
 * DlgRezultat shows uncounted announcements greyed out for one opening only, and the two- and
 * three-player result dialogs carry their own button texts. Every dialog runs modally under
 * kit::ScriptedUi, whose dialogScript is called with the open dialog to read it, click it or save
 * a picture of it. When the script clicks a button, DoModal returns that button's result rather
 * than the script's return value.
 */
#include "BelotDescription.h"
#include "CardArtLibrary.h"
#include "DlgRezultat.h"
#include "Profile.h"
#include "SantaseDescription.h"
#include "TestKit.h"

#include <gtest/gtest.h>

TEST(DealDetails, PictureIdsOfPlayedCards) {
    const GameRow& belot2 = BelotDescription::kBelot2;
    const GameRow& belot3 = BelotDescription::kBelot3;
    const GameRow& belot4 = BelotDescription::kBelot4;
    const GameRow& santase = SantaseDescription::kGame;
    // A value-initialised GameRow has no Details, so its codes are not mapped.
    const GameRow poker{}; // a game with no Details
    struct Case {
        const GameRow& game;
        int code;
        UINT id;
    };
    // Codes the game's table does not map, such as 19 for belot2 or 47 for santase, come back
    // unchanged, as does every code for the row without Details; 0 stays 0.
    const Case cases[] = {
        {belot2, 11, 107},  {belot4, 18, 114},  {belot3, 37, 310},  {belot4, 44, 411},
        {santase, 21, 209}, {santase, 45, 410}, {santase, 46, 414}, {santase, 47, 47},
        {belot2, 0, 0},     {belot2, 19, 19},   {poker, 11, 11},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DlgDetails::GetCardBitmapId(c.game, c.code), c.id)
            << (c.game.name ? c.game.name : "") << c.code;
}

TEST(DealDetails, CardsLieTrickByTrickInTheWinnersRow) {
    DlgDetails details;
    details.SetGame(BelotDescription::kBelot2);
    // Entry n is the seat that won trick n; entry 0 is not a trick.
    details.m_koiVzema = {0, 1, 2, 2, 1, 0, 1, 1, 1};
    auto at = details.CardPositions();
    // With two players, a trick's two cards lie 15 pixels apart and each trick starts 60 pixels
    // after the last: 10, 25, then 70, 85, then 130.
    EXPECT_EQ(at[1].x, 10);
    EXPECT_EQ(at[2].x, 25);
    EXPECT_EQ(at[3].x, 70);
    EXPECT_EQ(at[4].x, 85);
    EXPECT_EQ(at[5].x, 130);
    EXPECT_EQ(at[1].y, 50);
    EXPECT_EQ(at[3].y, 245) << "trick 2 was taken by seat 2";
    // Trick 5 has winner 0, so its cards 9 and 10 stay in trick 4's row, which is seat 1's row at
    // y 50.
    EXPECT_EQ(at[9].y, 50);
    EXPECT_EQ(at[10].y, 50) << "a winner of 0 keeps the previous row";
    // A two-player deal has 16 cards, so position 17 gets x -1 and is not placed.
    EXPECT_EQ(at[17].x, -1);

    details.SetGame(BelotDescription::kBelot4);
    details.m_koiVzema = {0, 3, 0, 0, 0, 0, 0, 0, 0};
    at = details.CardPositions();
    // Seat 3's row in the four-player layout is at y 65. Card 5 opens trick 2, 90 pixels after
    // card 1.
    EXPECT_EQ(at[1].y, 65);
    EXPECT_EQ(at[5].x, 100);
    details.m_koiVzema = {};
    EXPECT_EQ(details.CardPositions()[1].y, 10) << "no winner yet: the first row top";

    details.SetGame(SantaseDescription::kGame);
    details.m_koiVzema = {0, 1, 1, 1, 1, 1, 1, 1, 1};
    details.m_izigraniKarti = {};
    for (int n = 1; n <= 8; ++n)
        details.m_izigraniKarti[std::size_t(n)] = n == 5 ? 0 : 11;
    at = details.CardPositions();
    EXPECT_EQ(at[5].x, -1);
    // Card 6 takes x 130, the place card 5 would have had.
    EXPECT_EQ(at[6].x, 130) << "the card after a skipped one takes its place";
}

TEST(DealResult, UncountedAnnouncementsAreGreyedForOneShowing) {
    kit::ScriptedUi ui;
    DlgRezultat dialog;
    dialog.m_obiava2a = "Tierce";
    // Marks the first announcement of side 2 as not counted.
    dialog.m_counted[2][0] = 0;
    dialog.m_gamePoints1 = 0;
    ui.dialogScript = [](CDialog& d) {
        EXPECT_FALSE(d.GetDlgItem(1036)->IsWindowEnabled());
        EXPECT_TRUE(d.GetDlgItem(1037)->IsWindowEnabled());
        EXPECT_EQ(d.GetDlgItemText(1036), CString("Tierce"));
        EXPECT_EQ(d.GetDlgItemText(1056), CString("0"));
        return IDOK;
    };
    // The first opening shows control 1036 disabled.
    dialog.DoModal();
    // The second opening of the same dialog expects control 1036 enabled again, so the greying
    // holds for one showing.
    ui.dialogScript = [](CDialog& d) {
        EXPECT_TRUE(d.GetDlgItem(1036)->IsWindowEnabled());
        return IDOK;
    };
    dialog.DoModal();
}

TEST(DealResult, ButtonsOfTheTwoAndThreePlayerDialogs) {
    kit::ScriptedUi ui;
    DlgRezultatB2P two;
    ui.dialogScript = [](CDialog& d) {
        EXPECT_EQ(d.GetDlgItemText(IDOK), CString("OK"));
        d.ClickButton(IDOK);
        return IDCANCEL;
    };
    // The script returns IDCANCEL, but its click on OK has already ended the dialog, so DoModal
    // returns IDOK.
    EXPECT_EQ(two.DoModal(), IDOK);
    DlgRezultatB3P three;
    ui.dialogScript = [](CDialog& d) {
        EXPECT_EQ(d.GetDlgItemText(IDCANCEL), CString("Exit"));
        EXPECT_EQ(d.GetDlgItemText(1097), CString("Details"));
        d.ClickButton(IDCANCEL);
        return IDOK;
    };
    // The script returns IDOK, but the click on Exit has already ended the dialog, so DoModal
    // returns IDCANCEL.
    EXPECT_EQ(three.DoModal(), IDCANCEL);
}

TEST(DealDetails, LooksLikeTheDeal) {
    kit::ScriptedUi ui;
    DlgDetails details;
    details.SetGame(BelotDescription::kBelot2);
    details.m_koiVzema = {0, 1, 2, 1, 1, 2, 2, 1, 1};
    // Entry 0 is unused; the 16 entries fill cards 1 to 16 of the two-player deal.
    const int cards[17] = {0, 18, 11, 27, 28, 31, 35, 48, 41, 12, 13, 22, 24, 36, 37, 45, 46};
    for (int n = 1; n <= 16; ++n)
        details.m_izigraniKarti[std::size_t(n)] = cards[n];
    std::string png;
    ui.dialogScript = [&](CDialog& d) {
        png = kit::SaveBuffer(&d, "deal-details");
        return IDOK;
    };
    details.DoModal();
    // The saved picture is kept for looking at; the test checks only that it is not empty.
    EXPECT_FALSE(png.empty());
}

TEST(DealDetails, ShowTheFacesTheTableShows) {
    // The ace of clubs, alone on the table, where the first card of a deal lies.
    constexpr int kCard = 18;
    // For kBelot2, trick 1 won by seat 1 puts card 1 at (10, 50), as the CardPositions test shows.
    constexpr POINT kAt{10, 50};
    struct Case {
        const char* face; // in the profile
        const char* shown;
    };
    // A face name that is unknown, or that has a path in it, falls back to cards_1.
    const Case cases[] = {{"cards_2", "cards_2"}, {"cards_7", "cards_1"}, {"../cards_2", "cards_1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        kit::TempProfile profile;
        kit::ScriptedUi ui;
        platform::WriteProfileString("Options", "face", c.face);
        DlgDetails details;
        details.SetGame(BelotDescription::kBelot2);
        details.m_koiVzema = {0, 1};
        details.m_izigraniKarti[1] = kCard;
        CBitmap expected, shown;
        CardArtLibrary(c.shown).GetBitmap(&expected,
                                          DlgDetails::GetCardBitmapId(BelotDescription::kBelot2, kCard));
        // The test stops here if the card picture failed to load, because comparing pixels against
        // an empty bitmap would mean nothing.
        ASSERT_TRUE(expected.GetSafeHandle());
        shown.CreateCompatibleBitmap(nullptr, 71, 96);
        ui.dialogScript = [&](CDialog& d) {
            // Saving the buffer paints the dialog first, so the copy that follows reads the
            // painted card.
            EXPECT_FALSE(kit::SaveBuffer(&d, std::string("deal-details-") + c.shown).empty()); // paints it
            CClientDC dialog(&d);
            CDC memory;
            memory.CreateCompatibleDC(nullptr);
            memory.SelectObject(&shown);
            memory.BitBlt(0, 0, 71, 96, &dialog, kAt.x, kAt.y, SRCCOPY);
            return IDOK;
        };
        details.DoModal();
        // The 71 by 96 area copied from the dialog must match the picture of the expected face set
        // exactly.
        EXPECT_TRUE(shown.SamePixels(expected));
    }
}
