// Painting of the Belote table: balloons, dealer mark, hands, deck, trick and countdown,
// and a picture of a dealt four-player table to look at.
#include "BelotFixture.h"

#include "Internal.h"

#include <filesystem>
#include <memory>

namespace {
using belot_test::BelotTest;
using belot_test::Faces;

// The colour of any pixel nothing was painted on.
constexpr COLORREF kTable = RGB(0, 128, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A canvas of the view's size, filled with the table colour.
struct Canvas : kit::Canvas {
    // A 1018 by 696 canvas, filled with the table colour.
    Canvas() : kit::Canvas(1018, 696, kTable) {}
    QImage Image() const { return bitmap.Data()->image; }
};

// The four-player layout and a dealt four-player deck with its pictures.
class Table : public BelotTest {
  protected:
    void SetUp() override {
        Main::SetLanguage("English");
        game.BrIgrachi = 4;
        game.Local = 1;
        BelotTestProbe::InitBelot(game);
        game.Name[1] = "Ana";
        game.Name[3] = "Computer3";
        game.Name[4] = "Computer4";
        // Each array lists seats 1 to 4 in order; seat 1 has no bid position.
        const POINT dealer[] = {{340, 390}, {595, 257}, {340, 135}, {92, 257}};
        const POINT arrow[] = {{550, 350}, {650, 280}, {220, 130}, {110, 150}};
        const POINT name[] = {{360, 389}, {610, 259}, {360, 136}, {110, 259}};
        const POINT bid[] = {{0, 0}, {590, 235}, {340, 112}, {130, 235}};
        const POINT belote[] = {{330, 368}, {540, 235}, {330, 112}, {90, 235}};
        const POINT first[] = {{389, 368}, {598, 230}, {389, 112}, {148, 230}};
        const POINT second[] = {{446, 368}, {656, 230}, {446, 112}, {206, 230}};
        const POINT table[] = {{360, 270}, {435, 220}, {360, 170}, {285, 220}};
        for (std::size_t s = 1; s <= 4; ++s) {
            game.RazdavachXY[s] = dealer[s - 1];
            game.StrelkaXY[s] = arrow[s - 1];
            game.NameXY[s] = name[s - 1];
            game.BalonXY[s] = bid[s - 1];
            BelotTestProbe::BelotXY(game)[s] = belote[s - 1];
            BelotTestProbe::ObiavaXY(game)[s] = {first[s - 1], second[s - 1]};
            game.MasaXY[s] = table[s - 1];
        }
        // Slot 0 is the deck, at (230, 180), for both drawing and clicking.
        game.ClickXY[0] = game.KartiXY[0] = {230, 180};
        // Seat 1's hand runs right from x 111 in steps of 71. Seat 2's runs up from y 275 in steps
        // of 25, so k = 9 lies at (700, 275). Seat 3's runs left from x 515 in steps of 45, and
        // seat 4's runs down from y 100 in steps of 25.
        for (int k = 1; k <= 32; ++k) {
            POINT home{};
            if (k <= 8)
                home = {111 + 71 * (k - 1), 407};
            else if (k <= 16)
                home = {700, 275 - 25 * (k - 9)};
            else if (k <= 24)
                home = {515 - 45 * (k - 17), 15};
            else
                home = {15, 100 + 25 * (k - 25)};
            game.ClickXY[std::size_t(k)] = game.KartiXY[std::size_t(k)] = home;
        }
        // Every card of the deck, seat by seat in suit order.
        for (int k = 1; k <= 32; ++k)
            game.Karti[std::size_t(k)] = ((k - 1) / 8 + 1) * 10 + (k - 1) % 8 + 1;
        BelotTestProbe::LoadCards(game);
        BelotTestProbe::InitDeal(game);
        // With FirstDealing off, the deck is not drawn while four players play; the deck stack
        // test depends on this.
        game.FirstDealing = 0;
    }

    // Puts seat's hand card `slot` on the table as the seat's trick card.
    void OnTable(int seat, int slot) {
        // Slots 33 to 36 hold the trick cards of seats 1 to 4.
        const auto s = std::size_t(32 + seat);
        game.Karti[s] = game.Karti[std::size_t(slot)];
        game.KartiBmp[s] = game.KartiBmp[std::size_t(slot)];
        game.KartiXY[s] = game.MasaXY[std::size_t(seat)];
        game.MasaKarta[std::size_t(seat)] = game.Karti[std::size_t(slot)];
        // The code and the picture are copied out before the card is removed from the hand slot.
        BelotTestProbe::RemoveFromHand(game, slot);
    }

    Canvas canvas;
};

TEST(Bubble, OutlineOfPass) {
    const auto outline = BelotTestProbe::BubbleOutline(100, 50, 4);
    // The starting extremes lie outside the outline so that the first point replaces them.
    int minX = 1000, maxX = 0, minY = 1000, maxY = 0;
    for (POINT p : outline) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // The tail tip is the first point of the outline.
    EXPECT_EQ(outline[0].x, 100) << "the tail tip";
    EXPECT_EQ(outline[0].y, 72);
    EXPECT_EQ(outline[28].x, 148) << "d = 4 * 7.8 + 17, truncated";
    EXPECT_EQ(outline[44].y, 70) << "16 * 1.3 = 20.8 is truncated";
    EXPECT_EQ(outline[34].y, 63) << "10 * 1.3 is exactly 13";
    EXPECT_EQ((std::array<int, 4>{minX, maxX, minY, maxY}), (std::array<int, 4>{100, 152, 50, 72}));
}

TEST(Bubble, Texts) {
    kit::TempProfile profile;
    Main::SetLanguage("English");
    struct Case {
        int code;
        const char* text;
    };
    // Codes 9, 50, 100 and 140 have no bubble text.
    const Case cases[] = {{0, "Pass"},
                          {4, "Spade"},
                          {8, "Redouble"},
                          {9, ""},
                          {10, "Belote"},
                          {101, "Run of three"},
                          {107, "2 Run of threes"},
                          {111, "50"},
                          {116, "2*50"},
                          {124, "100"},
                          {131, "Four of a kind"},
                          {137, "2 Four of a kind"},
                          {100, ""},
                          {140, ""},
                          {50, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(BelotTestProbe::BubbleText(c.code), c.text) << c.code;
}

TEST_F(Table, ADealtTableToLookAt) {
    Main view;
    view.InitMain();
    view.DrawTable(&canvas.dc);
    game.Faza = 5;
    game.OpenCards = 0;
    game.KoiRazdava = 1;
    // Seat 4 leads; seats 1 and 2 have followed.
    OnTable(4, 25);
    OnTable(1, 1);
    OnTable(2, 9);
    game.StrelkaKam = 0;
    // Seat 4 declared one announcement; seat 2 declared two, and both are marked as declared.
    BelotTestProbe::Obiava1(game)[4] = 12;
    BelotTestProbe::ObiavaKazana(game)[4][0] = 1;
    BelotTestProbe::Obiava1(game)[2] = 11;
    BelotTestProbe::Obiava2(game)[2] = 14;
    BelotTestProbe::ObiavaKazana(game)[2] = {1, 1};
    BelotTestProbe::BelotPokazan(game)[1] = 1;
    game.Draw(&canvas.dc);
    // Draws a bid bubble for seat 3 on top of the table.
    BelotTestProbe::DrawBubble(game, &canvas.dc, 3, 6, 0); // a bid bubble, drawn by the bidding code
    // The picture is written to BELOT_TEST_OUTPUT so it can be looked at; the pixel checks follow.
    const std::string folder = BELOT_TEST_OUTPUT;
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(canvas.Image().save(QString::fromStdString(folder + "/belot-table.png")));

    auto pixel = [&](int x, int y) { return canvas.dc.GetPixel(x, y); };
    // An offset of (35, 48) is the centre of a 71 by 96 card.
    EXPECT_NE(pixel(111 + 71 + 35, 407 + 48), kTable);
    EXPECT_NE(pixel(700 + 35, 275 - 25 + 48), kTable) << "seat 2's hand, as backs";
    // After seat 1's card goes to the table, the hand is drawn one card shorter, so the eighth
    // position is empty.
    EXPECT_EQ(pixel(111 + 71 * 7 + 35, 407 + 48), kTable) << "seat 1 has played one card";
    EXPECT_EQ(pixel(230 + 35, 180 + 48), kTable) << "no deck after the dealing";
    // Inside a balloon, below its text.
    EXPECT_EQ(pixel(598 + 20, 230 + 18), kWhite) << "seat 2's combined bubble";
    // Seat 2's two announcements share the first bubble, so the second bubble position stays
    // empty.
    EXPECT_EQ(pixel(656 + 40, 230 + 18), kTable) << "two runs of four make one bubble";
    EXPECT_EQ(pixel(148 + 20, 230 + 18), kWhite) << "seat 4's run of four";
    EXPECT_EQ(pixel(330 + 20, 368 + 18), kWhite) << "seat 1's belote";
    EXPECT_EQ(pixel(340 + 10, 390 + 5), RGB(11, 11, 100)) << "the dealer mark";
    EXPECT_NE(pixel(285 + 35, 220 + 48), kTable) << "seat 4's trick card";
}

TEST_F(Table, InPhaseSixNothingIsPainted) {
    game.Faza = 6;
    BelotTestProbe::BelotPokazan(game)[1] = 1;
    game.Draw(&canvas.dc);
    // Sampling every third pixel is enough to catch any card, bubble or mark.
    for (int y = 0; y < 696; y += 3)
        for (int x = 0; x < 1018; x += 3)
            ASSERT_EQ(canvas.dc.GetPixel(x, y), kTable) << x << "," << y;
}

TEST_F(Table, HandsFaceUpOrDownAndCardsStillAtTheDeckAreSkipped) {
    game.Faza = 5;
    // Moving slot 10 into the deck's column and slot 26 into the deck's row makes both count as
    // still at the deck, so they are not drawn.
    game.KartiXY[10] = {game.ClickXY[0].x, 500}; // in the deck's column: not yet dealt
    game.KartiXY[26] = {400, game.ClickXY[0].y}; // in its row
    game.Draw(&canvas.dc);
    // A picture as a copy onto the table shows it, away from its corners.
    auto blitted = [](CBitmap& picture) {
        Canvas reference;
        CDC memory;
        memory.CreateCompatibleDC(&reference.dc);
        memory.SelectObject(&picture);
        reference.dc.BitBlt(0, 0, 71, 96, &memory, 0, 0, SRCCOPY);
        // The crop skips 10 pixels on each side, leaving out the corners that blend with the
        // background.
        return reference.Image().copy(10, 10, 50, 70);
    };
    const QImage back = blitted(game.BmpGrab);
    const QImage seat1 = blitted(game.BmpLice[0]);
    auto shows = [&](POINT at, const QImage& picture) {
        return canvas.Image().copy(at.x + 10, at.y + 10, 50, 70) == picture;
    };
    EXPECT_TRUE(shows(game.KartiXY[1], seat1));
    // Slot 24 is seat 3's; another seat's card shows the back picture.
    EXPECT_TRUE(shows(game.KartiXY[24], back)) << "others face down";
    // Neither moved card is painted in its place.
    EXPECT_EQ(canvas.dc.GetPixel(game.ClickXY[0].x + 35, 540), kTable);
    EXPECT_EQ(canvas.dc.GetPixel(435, game.ClickXY[0].y + 60), kTable);

    game.OpenCards = 1;
    game.Draw(&canvas.dc);
    // With OpenCards set, slot 24 shows face picture 23, one less than its slot number.
    EXPECT_TRUE(shows(game.KartiXY[24], blitted(game.BmpLice[23]))) << "open cards";
}

TEST_F(Table, ASlotWithoutPictureIsNotPainted) {
    game.Faza = 5;
    // A null picture pointer and an empty bitmap are both skipped when painting.
    game.KartiBmp[3] = nullptr;
    CBitmap empty;
    game.KartiBmp[4] = &empty;
    game.Draw(&canvas.dc);
    EXPECT_EQ(canvas.dc.GetPixel(game.KartiXY[3].x + 35, game.KartiXY[3].y + 48), kTable);
    EXPECT_EQ(canvas.dc.GetPixel(game.KartiXY[4].x + 35, game.KartiXY[4].y + 48), kTable);
}

TEST_F(Table, DeckStackWhileDealingAndAlwaysWithTwoPlayers) {
    const POINT deck = game.KartiXY[0];
    auto deckShown = [&] {
        Canvas fresh;
        game.Draw(&fresh.dc);
        // The bottom row of the first back, the top rows of the second and the third.
        return std::array<bool, 3>{fresh.dc.GetPixel(deck.x + 35, deck.y + 95) != kTable,
                                   fresh.dc.GetPixel(deck.x + 35, deck.y - 2) != kTable,
                                   fresh.dc.GetPixel(deck.x + 35, deck.y - 4) != kTable};
    };
    game.Faza = 5;
    EXPECT_EQ(deckShown(), (std::array<bool, 3>{false, false, false}));
    game.FirstDealing = 1;
    EXPECT_EQ(deckShown(), (std::array<bool, 3>{true, true, true}));
    game.DeckDepth = 1;
    // A DeckDepth of 1 leaves only the first back.
    EXPECT_EQ(deckShown(), (std::array<bool, 3>{true, false, false}));
    game.FirstDealing = 0;
    game.BrIgrachi = 2;
    // With two players, the deck is drawn even though FirstDealing is off; DeckDepth is still 1
    // here.
    EXPECT_EQ(deckShown()[0], true);
}

TEST_F(Table, DealerMarkAndAnnouncementBubblesOnlyBeforeTheFirstTrickIsDone) {
    game.Faza = 5;
    game.KoiRazdava = 2;
    BelotTestProbe::Obiava1(game)[3] = 13;
    BelotTestProbe::Obiava2(game)[3] = 2;
    BelotTestProbe::ObiavaKazana(game)[3] = {1, 0}; // the second was found but not declared
    OnTable(3, 17);
    auto at = [&](POINT p, int dx, int dy) { return canvas.dc.GetPixel(p.x + dx, p.y + dy); };
    game.Draw(&canvas.dc);
    // The dealer mark is drawn in this colour at the position of dealing seat 2.
    EXPECT_EQ(at(game.RazdavachXY[2], 10, 5), RGB(11, 11, 100));
    EXPECT_EQ(at(BelotTestProbe::ObiavaXY(game)[3][0], 20, 18), kWhite);
    EXPECT_EQ(at(BelotTestProbe::ObiavaXY(game)[3][1], 20, 18), kTable) << "not declared: no bubble";

    Canvas passed;
    // When four passes are recorded, the dealer mark is no longer painted.
    BelotTestProbe::BrPas(game) = 4;
    game.Draw(&passed.dc);
    EXPECT_EQ(passed.dc.GetPixel(game.RazdavachXY[2].x + 10, game.RazdavachXY[2].y + 5), kTable);

    Canvas later;
    // BrPas is cleared so that only the finished trick differs in the next drawing.
    BelotTestProbe::BrPas(game) = 0;
    game.BrVziatki = 1;
    game.Draw(&later.dc);
    EXPECT_EQ(later.dc.GetPixel(game.RazdavachXY[2].x + 10, game.RazdavachXY[2].y + 5), kTable);
    EXPECT_EQ(later.dc.GetPixel(BelotTestProbe::ObiavaXY(game)[3][0].x + 20,
                                BelotTestProbe::ObiavaXY(game)[3][0].y + 18),
              kTable);
}

TEST_F(Table, BubbleCodesWithoutABalloon) {
    // Codes with no bubble, seats 0 and 5, and seat 2 with code 104 and a last argument of 2 must
    // all leave the canvas untouched.
    for (int code : {-1, 11, 99})
        BelotTestProbe::DrawBubble(game, &canvas.dc, 2, code, 0);
    BelotTestProbe::DrawBubble(game, &canvas.dc, 0, 0, 0);
    BelotTestProbe::DrawBubble(game, &canvas.dc, 5, 0, 0);
    BelotTestProbe::DrawBubble(game, &canvas.dc, 2, 104, 2);
    for (int y = 0; y < 696; y += 2)
        for (int x = 0; x < 1018; x += 2)
            ASSERT_EQ(canvas.dc.GetPixel(x, y), kTable) << x << "," << y;
}

class Voices : public Table {
  protected:
    void SetUp() override {
        Table::SetUp();
        // Points the data folder at a temporary directory that holds only four empty sound files.
        setenv("TRUMVALE_DATA_DIR", data.Path().c_str(), 1);
        for (const char* file :
             {"Sound/English/1.wav", "Sound/English/12.wav", "Sound/English/18.wav", "Sound/English/24.wav"})
            data.Touch(file);
        game.Zvuk = 1;
        game.Stereo = 0;
        // Sound is on, stereo is off and every voice is 0.
        game.Glas = {0, 0, 0, 0, 0};
    }
    // Removes the variable so later tests do not use the deleted folder.
    void TearDown() override { unsetenv("TRUMVALE_DATA_DIR"); }
    // Lists the played sound names in the order they were played.
    std::vector<CString> Played() const {
        std::vector<CString> played;
        for (const auto& sound : ui.sounds)
            played.push_back(sound.first);
        return played;
    }
    kit::TempDir data;
    kit::ScriptedUi ui;
};

TEST_F(Voices, AnnouncementsAndBeloteSpeakOnlyWhenAskedAndSoundIsOn) {
    BelotTestProbe::ShowAnnouncement(game, 2, 14, 0, &canvas.dc, true);
    BelotTestProbe::ShowAnnouncement(game, 2, 37, 0, &canvas.dc, true);
    // A last argument of false draws the announcement but plays no sound.
    BelotTestProbe::ShowAnnouncement(game, 2, 31, 1, &canvas.dc, false);
    BelotTestProbe::ObiaviavaneBelot(game, 3, &canvas.dc, true);
    // Sound paths use backslashes.
    EXPECT_EQ(Played(), (std::vector<CString>{"Sound\\English\\12.wav", "Sound\\English\\18.wav",
                                              "Sound\\English\\1.wav"}));
    // Announcing belote also marks it as shown for seat 3.
    EXPECT_EQ(BelotTestProbe::BelotPokazan(game)[3], 1);
    game.Zvuk = 0;
    BelotTestProbe::ShowAnnouncement(game, 2, 31, 0, &canvas.dc, true);
    EXPECT_EQ(Played().size(), 3u);
    EXPECT_EQ(canvas.dc.GetPixel(BelotTestProbe::ObiavaXY(game)[2][0].x + 20,
                                 BelotTestProbe::ObiavaXY(game)[2][0].y + 18),
              kWhite)
        << "the bubble is drawn without sound";
}

TEST_F(Table, CountdownOnlyOnlineAndOnTheLocalTurn) {
    auto countdownShown = [&] {
        Canvas fresh;
        // Only DrawNames is called, so the only thing painted is the names and countdown area.
        game.DrawNames(&fresh.dc);
        bool shown = false;
        // The countdown is looked for in the 15 by 15 area starting at (700, 480).
        for (int y = 480; y < 495; ++y)
            for (int x = 700; x < 715; ++x)
                shown = shown || fresh.dc.GetPixel(x, y) != kTable;
        return shown;
    };
    game.Faza = 5;
    // It is the local seat's turn, with 17 seconds left.
    game.KoiENaRed = 1;
    game.Vreme = 17;
    EXPECT_FALSE(countdownShown()) << "a local game";
    game.Online = 1;
    EXPECT_TRUE(countdownShown());
    game.MoveFlag = 1;
    EXPECT_FALSE(countdownShown()) << "a card is moving";
    // Each condition is undone before the next one is tried, so every case differs from the shown
    // state in exactly one way.
    game.MoveFlag = 0;
    game.MasaKarta[1] = 15;
    EXPECT_FALSE(countdownShown()) << "the local card is on the table";
    game.MasaKarta[1] = 0;
    game.StrelkaKam = 2;
    EXPECT_FALSE(countdownShown()) << "a trick is being collected";
}

TEST_F(Table, CountdownAtZeroPassesForTheLocalPlayer) {
    game.Online = 1;
    game.Faza = 2;
    BelotTestProbe::KoiObiaviava(game) = 0;
    game.Vreme = 0;
    // Zero seconds are left, and the timer starts again from 30.
    game.VremeStart = 30;
    kit::ScriptedUi ui;
    int result = 0;
    ui.dialogScript = [&](CDialog& dialog) {
        EXPECT_EQ(&dialog, &BelotTestProbe::m_dlgNaddavane(game));
        EXPECT_EQ(BelotTestProbe::m_dlgNaddavane(game).m_open, 1);
        // Repainting while the bidding dialog is open finds the time up and closes the dialog.
        game.DrawNames(&canvas.dc); // the repaint that finds the time up
        EXPECT_FALSE(dialog.IsModalRunning());
        return IDCANCEL;
    };
    BelotTestProbe::m_dlgNaddavane(game).m_highest = 2;
    result = BelotTestProbe::m_dlgNaddavane(game).DoModal();
    // The time-out ends the dialog with IDOK, not with the script's IDCANCEL.
    EXPECT_EQ(result, IDOK);
    // A choice of -1, with the dialog marked closed and the timer back at 30.
    EXPECT_EQ(BelotTestProbe::m_dlgNaddavane(game).m_choice, -1);
    EXPECT_EQ(BelotTestProbe::m_dlgNaddavane(game).m_open, 0);
    EXPECT_EQ(game.Vreme, 30);
}
} // namespace
