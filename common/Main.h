// The common base of every game, and the shell's own holder of settings, colours, cursors
// and the title (the view's m_main).
#pragma once

#include "DlgEkran.h"
#include "DlgKarti.h"
#include "DlgPlayerNames.h"
#include "DlgSkorost.h"
#include "DlgStatistika.h"
#include "DlgZvuk.h"
#include "OnlineStart.h"
#include "Platform.h"
#include "WireLink.h"
#include "cSound.h"

#include <array>
#include <cstdlib>

class Main {
  public:
    Main();
    virtual ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    // --- The running game as the view sees it. The view routes its events here and passes
    // itself with each call; a game overrides what it reacts to, the rest does nothing.
    virtual void InitSp() {} // starts a game against the computer
    virtual void Draw(CDC* dc);
    virtual void DrawNames(CDC* dc);
    virtual void OnLButtonDown(CWnd* view, int x, int y);
    virtual void OnLButtonUp(CWnd* view, int x, int y);
    virtual void OnMouseMove(CWnd* view, int x, int y);
    virtual void OnRButtonDown(CWnd* view, int x, int y);
    virtual void OnTimer1(CWnd* view);
    virtual void OnTimer2(CWnd* view);
    virtual void OnTimer3(CWnd* view);
    virtual void OnTimer4(CWnd* view);
    virtual void OnTimer7(CWnd* view);
    // The local player may play the card in this hand slot now.
    virtual bool CanPlayCard(int slot) const;
    // The cursor over a point of the table, from the shell's cursors.
    virtual HCURSOR ChooseCursor(POINT point, const Main& shell) const;
    // Open Cards: the other hands face up or down.
    virtual void ToggleOpenCards(CWnd* view);
    // Scoring: the game's score sheet.
    virtual void ShowScoring();
    // How many hand cards the digit keys reach (0: the keys do nothing).
    virtual int DigitKeyCards() const { return 0; }
    // An in-game message ("$" + letter) from the server; the game reads its fields through
    // the link. A game without online play ignores it.
    virtual void ReceiveMessage(CWnd* view, WireLink& link, const CString& letter);
    // Starts this game online through the server connection `link`, as its creator or as a
    // joiner; the game keeps the link for its own messages. False when the game has no
    // online play (nothing is started then).
    virtual bool StartOnline(CWnd* view, WireLink& link, const OnlineStart& start);
    // Leaving this online game now abandons a match under way: the server is told "M"
    // before the farewell "D".
    virtual bool LeavingAbandonsMatch() const { return false; }
    // The server connection of this online game is gone: the dialogs that wait for the
    // player close, and the game sends nothing more (not even over a later connection).
    virtual void OnlineConnectionLost() { m_link = nullptr; }
    // The view no longer runs this game (it ended, perhaps from the network side while one of
    // its dialogs was up): its code that goes on after a dialog or message box returns stops.
    bool Ended() const { return m_ended; }
    void MarkEnded() { m_ended = true; }
    // The game has other hands that Open Cards can turn face up.
    virtual bool OffersOpenCards() const { return true; }
    // Loads the card pictures named in the profile into the game's bitmaps (a game without
    // cards has none).
    virtual void LoadCardArt() {}
    // The status title of the contract being played ("A game of … declared by …"); empty
    // when the game has none now, and the game's own name stands in the title.
    virtual CString ContractTitle() const { return CString(); }

    // Sends one in-game message through the online link; false (and traced) when there is
    // no link or every try failed.
    bool SendOnline(const CString& message);
    WireLink* m_link = nullptr; // the server connection of an online game, else null
    bool m_ended = false;       // see Ended()

    // Restarts a view timer at the interval of speed setting `speedKey` (tenths of a second).
    void RestartTimer(CWnd* view, UINT id, int speedKey, int defaultSpeed) const;
    // Restarts a view timer at the interval of its own speed setting.
    void RestartTimer(CWnd* view, UINT id) const { RestartTimer(view, id, int(id), 15); }
    // Repaints the card-sized area whose top-left corner is `at`.
    void InvalidateCard(CWnd* view, POINT at) const;

    // Digit key N: a click one pixel inside the local player's hand card N.
    void PressDigit(CWnd* view, int n);

    // --- Settings and set-up
    void InitMain();     // the view's own Main only
    void LoadSettings(); // every Main, and again at each game's start
    // The colour slots first..last (0 frame, 1 background, 2 table) from the profile.
    void ReadColours(int firstSlot, int lastSlot);

    // --- Helpers for the games' answers to the view
    // Strictly inside the card at the slot's home position (ClickXY).
    bool InsideCard(int slot, POINT point) const;
    // A hand card's cursor: playable, the player's turn but not this card, or another's turn.
    HCURSOR CardCursor(int slot, const Main& shell) const;
    // Turns OpenCards over and repaints the occupied slots first..last.
    void FlipOpenCards(CWnd* view, int first, int last);

    // --- Table drawing and card flight
    void CreateFixedBrushes();
    void CreateBrushes();
    void RecreateBrushes();
    void DrawTable(CDC* dc);
    void RestoreCorners(CDC* dc, int x, int y, const COLORREF colours[12]);
    void ReadCorners(CDC* dc, int x, int y, COLORREF colours[12]);
    // Paints a card picture at `at`, keeping the table's colour in its rounded corners;
    // inverted for a pressed look. Nothing without a picture.
    void PaintCard(CDC* dc, const CBitmap* bitmap, POINT at, bool inverted = false);
    void DrawStrelka(CDC* dc, int seat);
    void StartCardMove(POINT from, POINT to, int slot);
    // One step of the card in flight; it lands within AnimationSpeed of its target. Inline:
    // the fast tick of every deal runs it.
    void MoveCard();
    // The card in flight lands: the landing sound, the card put on its target, the flight over.
    void LandCard();

    // --- Title, marquee and small services
    void SetTitleBar(const CString& title, const CString& marquee);
    void ScrollTitle();
    static CString GetBidName(int code);
    int RandNumber(int n);
    int RandKoiZapochva(int n);
    static CString GetVersion();
    static CString GetVersionNumber();
    static CString IntToString(int value);

    // --- Move queue and ignore list
    void WriteMessage(const CString& message);
    CString ReadMessage();
    bool CheckMessage() const;
    void ClearMessages();
    void LoadIgnoreList();
    bool IsIgnored(const CString& name) const;

    // --- Language texts
    static CString GetLanguage();
    static void SetLanguage(const CString& name);
    static CString GetDefaultLanguage();
    // Looked up once per language and kept: a repeated lookup costs a hash lookup.
    static const CString& LanguageText(const CString& text);
    // The Yes/No question after a match: the "New Game" key is also the menu's caption,
    // so the question mark is added here rather than in the language table.
    static CString NewGameQuestion();

    // --- Sound sets of the current language
    static bool HaveStereoSounds();
    static int GetVoices();

    // The number of names the ignore list holds and consults.
    static constexpr int kIgnoreCapacity = 1000;
    static constexpr int kQueueCapacity = 100;

    // --- Fields, grouped by who uses them. Nothing serialises Main, so the order is free.

    // Shell: the view's own settings, colours, drawing tools, cursors, title, settings
    // dialogs and sound. Only the view's Main runs InitMain; a game reads the table colour
    // [2], the fixed pens and brushes its start creates, and the sound settings.
    std::array<int, 3> R{};          // red of the colours: [0] frame, [1] background, [2] table
    std::array<int, 3> G{};          // green, same slots
    std::array<int, 3> B{};          // blue, same slots (each component its low 8 bits)
    CString Title;                   // the title text in front of the marquee
    CString Title2;                  // the marquee text scrolling behind the title
    HCURSOR CursorNormal = nullptr;  // nothing playable under the mouse
    HCURSOR CursorPlay = nullptr;    // over a card that may be played
    HCURSOR CursorNo = nullptr;      // over a card that may not be played
    HCURSOR CursorWait = nullptr;    // over a card while another player is on turn
    HCURSOR CursorCurrent = nullptr; // the cursor chosen last
    int Zvuk = 0;                    // 1: sounds on; the games play theirs only then
    int Stereo = 0;                  // 1: play the left and right channel files
    std::array<int, 5> Glas{};       // per seat 1..4: voice, 0 the man's set, 1 the woman's
    int AnimationSpeed = 0;          // pixels a flying card advances per tick on its longer axis
    BYTE AutomaticRelease = 0;       // the only legal card is played without a click
    BYTE PauseAllowed = 0;           // the view passes a double click to the game's pause only then
    CBrush BrushFrame, BrushShadow;  // the frame colour; the background colour darkened
    CPen PenShadow;                  // the background colour darkened
    // The table and panel brushes; the games paint their own panels with BrushWhite and
    // BrushBlue.
    CBrush BrushBackground, BrushTable, BrushWhite, BrushGrey70, BrushGrey90, BrushGrey80, BrushBlue;
    CPen PenGrey70, PenGrey90, PenGrey80, PenBlack, PenFrame;
    std::array<POINT, 72> TablePoints{}; // outline of the painted table
    DlgStatistika m_dlgStatistika;       // the Statistics dialog
    DlgPlayerNames m_dlgPlayerNames;     // the Players Names dialog
    DlgSkorost m_dlgSkorost;             // the Speed dialog
    DlgZvuk m_dlgZvuk;                   // the Sound dialog
    DlgKarti m_dlgKarti;                 // the Cards dialog
    DlgEkran m_dlgEkran;                 // the Screen dialog
    cSound Sound;                        // the sound player

    // Card table: the cards, seats and deal state that every trick game shares.
    int BrIgrachi = 0;                   // players of the running game (2..10)
    std::array<int, 56> Karti{};         // slots 1..52 (0 the deck); the largest game uses up to 55
    CBitmap BmpGrab;                     // the card back
    std::array<CBitmap, 56> BmpLice;     // the card faces, in an order each game defines
    std::array<CBitmap*, 57> KartiBmp{}; // per slot: the picture drawn there
    std::array<POINT, 57> KartiXY{};     // per slot: where it is now; [0] the deck stack
    // Per slot: its home position; [0] the deck. The view's hit tests and digit keys use the
    // hand slots.
    std::array<POINT, 57> ClickXY{};
    int CardWidth = 0;                   // 71
    int CardHeight = 0;                  // 96
    int DeckDepth = 0;                   // backs drawn for the deck stack
    int MoveSlot = 0;                    // the slot of the card in flight
    BYTE MoveFlag = 0;                   // 1 while a card is in flight; the games' timers wait meanwhile
    float MoveX = 0, MoveY = 0;          // where the card in flight is now
    float StepX = 0, StepY = 0;          // its step per tick
    int TargetX = 0, TargetY = 0;        // where it lands
    std::array<POINT, 5> MasaXY{};       // per seat 1..4: where its card lands on the table
    std::array<POINT, 11> StrelkaXY{};   // per seat: where the turn arrow is drawn
    std::array<POINT, 11> RazdavachXY{}; // per seat: the dealer mark
    std::array<POINT, 11> BalonXY{};     // per seat: the bid bubble
    std::array<POINT, 11> NameXY{};      // per seat: the name label
    std::array<CString, 11> Name;        // per seat 1..10: the player's name
    BYTE Local = 0;                      // played against the computer on this machine
    int OpenCards = 0;                   // the other players' hands are shown face up
    int Faza = 0;                        // phase of the deal (each game defines its phases)
    BYTE FirstDealing = 0;               // the first part of the deal is under way (the deck is shown)
    int Naddavane = 0;                   // the contract or the current bid
    int KoiRazdava = 0;                  // the dealer's seat
    int KoiPuskaParvi = 0;               // the seat that leads the current trick
    int KoiENaRed = 0;                   // the seat on turn
    // The seat the arrow points at (the last trick's winner); 0: no arrow.
    int StrelkaKam = 0;
    int TretiPuska = 0, ChetvartiPuska = 0, ParviPuska = 0, VtoriPuska = 0; // the trick's cards in play order
    std::array<int, 5> MasaKarta{};      // per seat 1..4: the card it put on the table in this trick
    int BrVziatki = 0;                   // tricks played in this deal
    std::array<int, 17> KoiVzema{};      // per trick from 1: the seat that took it
    std::array<int, 57> IzigraniKarti{}; // the cards played so far in the deal
    std::array<BYTE, 3> BezVziatka{};    // per player or side from 0: no trick taken yet this deal

    // Belote family: the second deal, the contract's doubles, the bids made and what the
    // computer players know (Sergeant Major's computer reads Niama too).
    BYTE SecondDealing = 0; // the second part of the deal, after the bidding, is under way
    int Kontra = 0;         // the contract's double
    int Rekontra = 0;       // the contract's redouble
    std::array<std::array<BYTE, 9>, 5> Obiavil{};  // [seat][bid]: the seat made that bid this deal
    std::array<int, 11> AiMode{};                  // per seat: the computer player's leading plan
    std::array<std::array<BYTE, 5>, 5> Signal{};   // [seat][suit]: the seat showed strength there
    std::array<std::array<BYTE, 5>, 5> SuitMark{}; // [seat][suit]: flags the four-player computer reads
    std::array<std::array<BYTE, 5>, 5> Niama{};    // [seat][suit]: the seat is void there

    // Online: the server game, its seats and countdown, the move queue and the ignore list.
    BYTE Online = 0;                              // the game is played online
    BYTE IsServer = 0;                            // this program hosts the online game
    std::array<BYTE, 5> OnlineIgrach{};           // per seat 2..4: a remote person sits there
    std::array<BYTE, 5> Gotovnost{};              // per seat: ready for the next deal
    int Vreme = 0;                                // the turn countdown in seconds
    int VremeStart = 0;                           // what the countdown restarts from
    std::array<CString, kQueueCapacity> Messages; // queue of received moves
    std::array<CString, kIgnoreCapacity> Ignore;  // ignored names, one per entry from 0
    BYTE IgnoreLoaded = 0;                        // 1 once the ignore list is loaded
};

inline void Main::InvalidateCard(CWnd* view, POINT at) const {
    const CRect card(at.x, at.y, at.x + CardWidth, at.y + CardHeight);
    view->InvalidateRect(&card, FALSE);
}

inline void Main::MoveCard() {
    if (MoveSlot < 0 || MoveSlot >= int(KartiXY.size())) return;
    POINT& position = KartiXY[std::size_t(MoveSlot)];
    MoveX += StepX;
    MoveY += StepY;
    position = {int(MoveX), int(MoveY)};
    const int s = AnimationSpeed;
    if (std::abs(position.x - TargetX) <= s && std::abs(position.y - TargetY) <= s) LandCard();
}

// The decimal text of an integer, for classes that hold no Main.
CString IntToString(int value);
